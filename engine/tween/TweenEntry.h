#pragma once
// TweenEntry: the tween manager's record of one tween or sequence, and the step logic they
// share (delay is handled by the manager; loops, rendering and callbacks here). Game code
// never sees entries: it holds a Tween handle (an id) and the manager owns the entries.
//
// Time model: `elapsed` counts seconds since the delay ended. One loop lasts Duration()
// seconds; loop k (0-based) of a Yoyo tween runs backwards when k is odd. Render(f) shows
// the fraction f of one loop in the forward direction, f in [0, 1].

#include <cstdint>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Function.h"
#include "engine/core/ObjectId.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenEntry {
 public:
  enum class TargetKind { None, Plain, SceneObject, Component };

  TweenEntry() = default;
  TweenEntry(const TweenEntry&) = delete;
  TweenEntry& operator=(const TweenEntry&) = delete;
  virtual ~TweenEntry() = default;
  // Entries come from the BlockRecycler (the virtual destructor hands the right size back).
  static void* operator new(std::size_t size) { return BlockRecycler::Allocate(size); }
  static void operator delete(void* entry, std::size_t size) noexcept { BlockRecycler::Release(entry, size); }

  // Seconds of one loop, delay excluded.
  virtual float Duration() const = 0;
  // Delay plus every loop; an infinite tween counts one loop.
  float FullDuration() const;
  bool InfiniteLoops() const { return loops < 0; }

  // Moves to `t` seconds after the delay: starts the tween on first use (Startup, OnStart),
  // crosses loop boundaries (OnStepComplete, OnLoopRestart), renders, calls OnUpdate.
  // Moving backwards is allowed (sequences rewind their children). Returns true when t
  // reaches the end of the last loop; completion itself is the caller's business.
  bool MoveTo(double t);
  // Renders the end of the current loop (Kill with completion of an infinite tween).
  void RenderLoopEnd();
  // Marks the entry completed and runs OnStepComplete (the last loop's end), then OnComplete.
  void ReportCompletion();

  virtual void Render(float fraction) = 0;
  virtual void Startup() {}
  virtual void OnLoopRestart() {}
  virtual void OnKilled() {}

  // Identity and ownership.
  std::uint64_t id = 0;
  std::uint64_t parent = 0;  // the sequence that drives this entry; 0 when independent
  std::int64_t createdFrame = 0;

  // Options.
  float delay = 0.0f;
  int loops = 1;  // -1: infinite
  LoopType loopType = LoopType::Restart;
  Easing easing;
  bool relative = false;
  bool unscaledTime = false;
  ObjectId target;
  TargetKind targetKind = TargetKind::None;
  ObjectId targetOwner;  // the scene object of a component target
  bool killOnDeactivate = false;
  Function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  bool playing = true;
  bool started = false;
  bool completed = false;
  bool killed = false;
  float delayLeft = 0.0f;
  double elapsed = 0.0;
  int loop = 0;

 private:
  float LoopFraction(int loopIndex, double localFraction) const;
  void CrossLoopsUpTo(int newLoop);
};

}  // namespace engine
