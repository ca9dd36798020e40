/*
 * Answers each time query from one shared state. The running totals are doubles, narrowed to float
 * only on reading, so small steps added to a large total are not lost to float rounding.
 */
#include "engine/core/Time.h"

namespace engine {

TimeState& TimeState::Get() {
  static TimeState state;
  return state;
}

// Also puts the settings back: time scale 1, fixed step 0.02 and the longest frame a third of a
// second.
void TimeState::Reset() { Get() = TimeState{}; }

float Time::GameTime() { return static_cast<float>(TimeState::Get().gameTime); }
float Time::DeltaTime() {
  const TimeState& t = TimeState::Get();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::RealTime() { return static_cast<float>(TimeState::Get().realTime); }
float Time::RealDeltaTime() { return TimeState::Get().realDeltaTime; }
float Time::TimeScale() { return TimeState::Get().timeScale; }
void Time::SetTimeScale(float scale) { TimeState::Get().timeScale = scale < 0.0f ? 0.0f : scale; }
std::int64_t Time::FrameCount() { return TimeState::Get().frameCount; }
float Time::FixedDeltaTime() { return TimeState::Get().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // A step of zero or less can thus not be set here.
  TimeState::Get().fixedDeltaTime = seconds < 0.001f ? 0.001f : seconds;
}
float Time::FixedTime() { return static_cast<float>(TimeState::Get().fixedTime); }
bool Time::InFixedStep() { return TimeState::Get().inFixedStep; }
float Time::MaximumDeltaTime() { return TimeState::Get().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { TimeState::Get().maximumDeltaTime = seconds; }

}  // namespace engine
