#pragma once
// Tween: a handle to one running tween (an id; safe to keep and to use after the tween has
// ended, when every call does nothing and IsActive() reads false).
//
// Making tweens:
//   Tween::To(getter, setter, end, seconds)   float, int, Vector2, Vector3 through callables
//                                             (UI fill, alpha and anchored positions are
//                                             written this way, so this library needs no UI)
//   Tween::Value(from, to, seconds, setter)   a plain value with a fixed start
//   Tween::LocalScale / LocalMove / Move      a Transform's local scale, local or world position
//   Tween::LocalRotate(t, euler, seconds)     to a target rotation by the shortest way, or with
//                                             RotateMode::LocalAxisAdd a turn added about the
//                                             object's own axes
// The start value is read when the tween starts (after its delay), not when it is made.
// Transform tweens take the transform's scene object as their target.
//
// Options (set them in the frame the tween is made; they are read when it starts):
//   SetEase (a named Ease or an AnimationCurve; default Linear, see SetDefaultEase),
//   SetDelay (seconds before the start, once), SetLoops (count, -1 infinite; Restart or
//   Yoyo), SetRelative (the end value is an offset from the start), SetUnscaledTime (real
//   time, running while the time scale is 0), SetTarget (an engine object: the tween is
//   killed, without completion, once it is destroyed, or with TweenLink::KillOnDeactivate
//   also once it is inactive; KillTweensOf finds it by it; by default a tween keeps
//   running while its target is inactive),
//   callbacks OnStart, OnUpdate (after every step), OnStepComplete (end of every loop),
//   OnComplete (once, at the natural end or Kill(true)), OnKill (whenever it ends).
//
// Control: Pause() keeps the progress, Play() resumes it; Kill() ends it where it stands,
// Kill(true) jumps to the end first and runs OnComplete.
//
// Timing: game time by default. A tween made during a frame takes its first step in the
// next frame; see TweenManager for the per-frame order. Main thread only.
// Left out: From tweens, speed-based durations, incremental loops, paths, punch/shake,
// playing backwards on request, time-scale per tween.

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/core/Function.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenEntry.h"

namespace engine {

class Transform;

// Shortest: slerp from the start rotation to the target rotation (the shorter way round).
// LocalAxisAdd: the Euler vector is a turn added to the start rotation about the object's
// own axes, taken as one rotation of |v| degrees about the axis v / |v|, so a turn by v and
// a later turn by -v end exactly where they began.
enum class RotateMode { Shortest, LocalAxisAdd };

// What ends a tween early, besides Kill: its target being destroyed (or marked for
// destruction), or with KillOnDeactivate also its target being inactive (an inactive
// scene object, or a component that is disabled or on an inactive object). Checked before
// every step.
enum class TweenLink { KillOnDestroy, KillOnDeactivate };

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3>;

template <class T>
using TweenGetter = Function<T()>;
template <class T>
using TweenSetter = Function<void(T)>;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}

  std::uint64_t Id() const { return id_; }
  bool IsNull() const { return id_ == 0; }
  bool operator==(const Tween& o) const { return id_ == o.id_; }

  Tween& SetEase(Easing easing);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetRelative(bool relative = true);
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& SetTarget(const Object& target, TweenLink link = TweenLink::KillOnDestroy);
  Tween& SetTarget(const Transform& target, TweenLink link = TweenLink::KillOnDestroy);
  Tween& OnStart(Function<void()> callback);
  Tween& OnUpdate(Function<void()> callback);
  Tween& OnStepComplete(Function<void()> callback);
  Tween& OnComplete(Function<void()> callback);
  Tween& OnKill(Function<void()> callback);

  void Pause();
  void Play();
  void Kill(bool complete = false);

  // Not yet completed or killed.
  bool IsActive() const;
  // Active and not paused (a sequence member follows its sequence).
  bool IsPlaying() const;
  // Seconds of one loop; 0 once inactive.
  float Duration() const;
  // Seconds played since the delay ended, all loops together; 0 once inactive.
  float Elapsed() const;
  int CompletedLoops() const;

  template <TweenValue T>
  static Tween To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter,
                  T endValue, float duration);
  template <TweenValue T>
  static Tween Value(T from, T to, float duration, std::type_identity_t<TweenSetter<T>> setter);

  static Tween LocalScale(Transform& transform, Vector3 endValue, float duration);
  static Tween LocalScale(Transform& transform, float uniformEndValue, float duration);
  static Tween LocalMove(Transform& transform, Vector3 endValue, float duration);
  static Tween Move(Transform& transform, Vector3 worldEndValue, float duration);
  static Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration,
                           RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Transform& transform, Quaternion endValue, float duration);

  // Every tween whose target is this object, or a component of this scene object.
  static int KillTweensOf(const Object& target, bool complete = false);
  static int KillTweensOf(const Transform& target, bool complete = false);
  static int CountTweensOf(const Object& target);
  static void KillAll(bool complete = false);
  static int ActiveCount();

  static void SetDefaultEase(Easing easing);

 protected:
  TweenEntry* Entry() const;

 private:
  std::uint64_t id_ = 0;
};

extern template Tween Tween::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
extern template Tween Tween::To<int>(TweenGetter<int>, TweenSetter<int>, int, float);
extern template Tween Tween::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2, float);
extern template Tween Tween::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3, float);
extern template Tween Tween::Value<float>(float, float, float, TweenSetter<float>);
extern template Tween Tween::Value<int>(int, int, float, TweenSetter<int>);
extern template Tween Tween::Value<Vector2>(Vector2, Vector2, float, TweenSetter<Vector2>);
extern template Tween Tween::Value<Vector3>(Vector3, Vector3, float, TweenSetter<Vector3>);

}  // namespace engine
