#pragma once
// The frame loop. One frame:
//   pending scene loads -> platform input -> fixed steps (OnFixedStep, 0..n at the fixed
//   rate) -> BeforeFirstFrame for new components -> OnUpdate -> routines -> tweens
//   (AfterRoutines hook) -> OnLateUpdate -> render hook -> deferred destruction.
// Components are visited in hierarchy order over a snapshot taken at the frame's start;
// components added during the frame first run in the next one.
//
// The loop runs on a real clock (window, browser) or on a simulated one (tests, tools).

#include <cstdint>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Function.h"

namespace engine {

class FrameLoop {
 public:
  // Simulated clock with a fixed frame time in seconds (default 60 frames per second).
  static void UseSimulatedClock(double frameSeconds = 1.0 / 60.0);
  static void UseRealClock();
  static Clock& CurrentClock();

  // Runs one frame.
  static void Step();
  // Runs one frame without its render hook: a windowed loop that steps several frames in
  // one turn draws only the last (nothing else in a frame depends on the drawing).
  static void StepUndrawn();
  static void RunFrames(int frames);
  // Runs frames until the given real seconds have passed on the loop's clock.
  static void RunSeconds(double seconds);
  // Runs frames until the condition holds or maxFrames have run; returns whether it held.
  static bool RunUntil(const Function<bool()>& condition, int maxFrames);

  // Hooks for the services that live outside the core (input, tweens, rendering).
  static Event<>& InputPhase();
  static Event<>& AfterRoutinesPhase();
  static Event<>& RenderPhase();
  // Frame-end hook, after destruction (analytics flushes, state hashing in replays).
  static Event<>& FrameEndPhase();

 private:
  static void StepFrame(bool draw);
};

// Application-level notifications.
class Application {
 public:
  // Raised once when the program is asked to quit, before anything is torn down.
  static Event<>& Quitting();
  // Raises Quitting() (once) and marks the run as over.
  static void Quit();
  static bool IsQuitRequested();
  static void ResetForTests();
};

// Returns the engine to a blank state: every scene object destroyed (with hooks), routines
// stopped, time at zero on a simulated clock, the random source seeded with 0, and every
// reset hook run. Tests call it between cases.
class EngineRuntime {
 public:
  static void Reset();
  // Subsystems with static state (singleton caches, registries) clear it here.
  static Event<>& ResetHooks();
};

}  // namespace engine
