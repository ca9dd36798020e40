#include "framework/util/FPSCounter.h"

#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "framework/util/ImmediateGui.h"

namespace {

constexpr int kOverlayDepth = 2;
constexpr float kSettleSeconds = 0.05f;
constexpr float kRefreshSeconds = 0.5f;

bool AtFullSpeed() { return engine::Time::TimeScale() == 1.0f; }

// Game seconds, cut short when the time scale leaves 1. Slack as in the engine's own waits,
// so that float sums of frame times do not add a frame.
engine::WaitUntil WaitAtFullSpeed(float seconds) {
  float until = engine::Time::GameTime() + seconds;
  return engine::WaitUntil{[until] { return !AtFullSpeed() || engine::Time::GameTime() + 1e-5f >= until; }};
}

}  // namespace

void FPSCounter::BeforeFirstFrame() { StartRoutine(Refresh()); }

engine::Routine FPSCounter::Refresh() {
  ImmediateGui::SetDepth(kOverlayDepth);
  for (;;) {
    if (AtFullSpeed()) {
      co_await WaitAtFullSpeed(kSettleSeconds);
      float frameTime = engine::Time::DeltaTime();
      // A zero frame time (a clock's first frame) has no rate to show.
      if (!AtFullSpeed() || frameTime <= 0.0f) continue;
      avgFrameRate = 1.0f / frameTime;
      Show("FPS :" + std::to_string(engine::Mathf::RoundToInt(avgFrameRate)));
      co_await WaitAtFullSpeed(kRefreshSeconds);
    } else {
      Show("Pause");
      co_await engine::WaitRealSeconds{kRefreshSeconds};
    }
  }
}

void FPSCounter::Show(const std::string& text) {
  if (engine::Text* widget = display_Text.Get()) widget->text = text;
}
