// The Tween factory functions: value tweens through callables and the Transform builders.
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/RotationTweenEntry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenEntry.h"

namespace engine {

namespace {

// Each factory wraps its input in callables, builds a value or rotation entry and hands it to
// Register, which gives it the default easing and returns a handle with the id from TweenManager.
// Transform builders capture a weak handle and also bind the transform as target, while plain
// value tweens get no target here. Durations pass through a check that turns negative values and
// NaN into 0, so entries never receive either.
float ValidDuration(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

Tween Register(std::unique_ptr<TweenEntry> entry) {
  // Taken when the tween is made, so a later change of the default leaves existing tweens alone.
  // It replaces whatever easing the entry had, so a builder that wants its own must set it after
  // Register.
  entry->easing = TweenManager::DefaultEasing();
  return Tween(TweenManager::Add(std::move(entry)));
}

// A Vector3 property of a transform, read and written through a weak handle: the tween
// is also bound to the transform's object, so it ends with it. Get and Set are captureless
// and made where they are called, so that each callable holds the handle alone and fits in
// Function's own buffer instead of the heap.
template <class Get, class Set>
Tween TransformVector(Transform& transform, Vector3 endValue, float duration, Get, Set) {
  static_assert(std::is_empty_v<Get> && std::is_empty_v<Set>, "transform accessors must capture nothing");
  Ref<Transform> ref(&transform);
  // The accessor objects are not captured: Get{} makes a new one from the type at each call, which
  // works only for lambdas without captures. If the transform is gone, the getter gives a zero
  // vector and the setter writes nothing.
  TweenGetter<Vector3> getter = [ref]() { return ref ? Get{}(*ref) : Vector3{}; };
  TweenSetter<Vector3> setter = [ref](Vector3 v) {
    if (ref) Set{}(*ref, v);
  };
  Tween t = Tween::To<Vector3>(std::move(getter), std::move(setter), endValue, duration);
  // To sees only callables and cannot know the transform, so without this call KillTweensOf would
  // not find the tween.
  t.SetTarget(transform);
  return t;
}

Tween LocalRotation(Transform& transform, Quaternion endRotation, Vector3 euler, RotateMode mode, float duration) {
  Ref<Transform> ref(&transform);
  auto getter = [ref]() { return ref ? ref->LocalRotation() : Quaternion::Identity(); };
  auto setter = [ref](Quaternion q) {
    if (ref) ref->SetLocalRotation(q);
  };
  // The entry uses euler for LocalAxisAdd and endRotation for Shortest, so both are passed and the
  // mode decides which one counts.
  Tween t = Register(std::make_unique<RotationTweenEntry>(getter, setter, endRotation, euler, mode,
                                                          ValidDuration(duration)));
  t.SetTarget(transform);
  return t;
}

}  // namespace

template <TweenValue T>
Tween Tween::To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter,
                T endValue, float duration) {
  return Register(
      std::make_unique<ValueTweenEntry<T>>(std::move(getter), std::move(setter), endValue, ValidDuration(duration)));
}

template <TweenValue T>
Tween Tween::Value(T from, T to, float duration, std::type_identity_t<TweenSetter<T>> setter) {
  auto entry = std::make_unique<ValueTweenEntry<T>>(TweenGetter<T>{}, std::move(setter), to, ValidDuration(duration));
  // The getter is empty because the start is given. This must happen before Register, which takes
  // the entry as a plain TweenEntry.
  entry->SetFixedStart(from);
  return Register(std::move(entry));
}

// The template bodies are visible only in this file, and the header declares these instances
// extern. A new value type needs the concept, an extern line and a line here, or callers fail to
// link.
template Tween Tween::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template Tween Tween::To<int>(TweenGetter<int>, TweenSetter<int>, int, float);
template Tween Tween::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2, float);
template Tween Tween::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3, float);
template Tween Tween::Value<float>(float, float, float, TweenSetter<float>);
template Tween Tween::Value<int>(int, int, float, TweenSetter<int>);
template Tween Tween::Value<Vector2>(Vector2, Vector2, float, TweenSetter<Vector2>);
template Tween Tween::Value<Vector3>(Vector3, Vector3, float, TweenSetter<Vector3>);

Tween Tween::LocalScale(Transform& transform, Vector3 endValue, float duration) {
  return TransformVector(
      transform, endValue, duration, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween Tween::LocalScale(Transform& transform, float uniformEndValue, float duration) {
  return LocalScale(transform, Vector3::One() * uniformEndValue, duration);
}

Tween Tween::LocalMove(Transform& transform, Vector3 endValue, float duration) {
  return TransformVector(
      transform, endValue, duration, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween Tween::Move(Transform& transform, Vector3 worldEndValue, float duration) {
  // World positions are read and written, so the path stays put in the world even if the parent
  // moves during the tween.
  return TransformVector(
      transform, worldEndValue, duration, [](Transform& t) { return t.Position(); },
      [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween Tween::LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode) {
  // The raw vector goes along because a quaternion loses full turns: (0, 720, 0) is two turns
  // under LocalAxisAdd but no rotation at all as a quaternion.
  return LocalRotation(transform, Quaternion::Euler(eulerDegrees), eulerDegrees, mode, duration);
}

Tween Tween::LocalRotate(Transform& transform, Quaternion endValue, float duration) {
  // A caller may pass a quaternion of any length, and the end rotation is written out as it is on
  // the last step, so it is brought to unit length first. The zero vector is not read in Shortest
  // mode.
  return LocalRotation(transform, endValue.Normalized(), Vector3{}, RotateMode::Shortest, duration);
}

}  // namespace engine
