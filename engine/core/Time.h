#pragma once
// Frame timing, read by every component. All values are seconds.
//
// Game time advances by the frame time times the time scale; real time is not scaled.
// While fixed steps run, DeltaTime() reads the fixed step length. The frame loop is the
// only writer (through TimeState).

#include <cstdint>

namespace engine {

class Time {
 public:
  static float GameTime();        // scaled seconds since the loop started
  static float DeltaTime();       // scaled seconds of this frame (fixed step length inside fixed steps)
  static float RealTime();        // unscaled seconds since the loop started
  static float RealDeltaTime();   // unscaled seconds of this frame
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static std::int64_t FrameCount();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);  // values below 1 ms are taken as 1 ms
  static float FixedTime();       // game time of the current or last fixed step
  static bool InFixedStep();
  // Longest frame the loop accepts; a longer gap (a stall, a debugger) counts as this much.
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

// The frame loop's write access to the time values.
struct TimeState {
  double gameTime = 0.0;
  double realTime = 0.0;
  double fixedTime = 0.0;
  double fixedAccumulator = 0.0;  // game seconds not yet covered by fixed steps
  float deltaTime = 0.0f;
  float realDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;

  static TimeState& Get();
  static void Reset();
};

}  // namespace engine
