#pragma once
// TweenManager: owns every live tween and sequence and advances them once per frame, in
// the frame loop's AfterRoutinesPhase (after OnUpdate and routines, before OnLateUpdate).
// It subscribes itself to that hook, and to EngineRuntime::ResetHooks (which drops every
// tween without callbacks), the first time a tween is made.
//
// Per frame, for every independent tween that is playing:
//   1. a tween whose target is destroyed (or marked for destruction), or inactive for a
//      tween linked with KillOnDeactivate, is killed without completion;
//   2. a tween made during this frame waits for the next one (its first step then covers one
//      whole frame, so a tween of d seconds ends when d seconds of its clock have passed);
//   3. the delay runs down, then the tween moves by the frame's game time (or real time for
//      unscaled tweens); at its end it completes (OnStepComplete, OnComplete) and is removed.
// Tweens are visited in the order they were made. Callbacks may make, kill or complete any
// tween, this one included; entries are unlinked at once and freed at the end of the step.
// Sequence members are driven by their sequence, never directly.
// Main thread only.

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenEntry.h"

namespace engine {

class TweenManager {
 public:
  // Takes ownership; returns the new id (never 0).
  static std::uint64_t Add(std::unique_ptr<TweenEntry> entry);
  // The live entry with this id, or null once it was killed or completed.
  static TweenEntry* Find(std::uint64_t id);

  static void Kill(TweenEntry& entry);
  // Jumps to the end (the current loop's end for an infinite tween), reports completion
  // and kills.
  static void Complete(TweenEntry& entry);
  // Kills (or completes) every tween whose target is `target`, or whose target is a
  // component of the scene object `target`. Returns how many.
  static int KillTweensOf(ObjectId target, bool complete);
  static int CountTweensOf(ObjectId target);
  static void KillAll(bool complete);
  static int ActiveCount();

  // Sets the target of an entry, remembering what kind of object it is.
  static void BindTarget(TweenEntry& entry, const Object& target);
  static bool TargetGone(const TweenEntry& entry);

  // New tweens take this easing; back to Linear on engine reset.
  static void SetDefaultEasing(Easing easing);
  static const Easing& DefaultEasing();

  // One step of every tween; called by the frame loop hook.
  static void Update();
  // Drops every tween without running callbacks.
  static void Clear();
};

}  // namespace engine
