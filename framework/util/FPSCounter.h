#pragma once
// FPSCounter: shows the frame rate in a text widget, refreshed every ~0.55 s.
//
// Before its first frame it sets the immediate-mode overlay depth to 2 and starts its
// routine. While the time scale is exactly 1 the routine waits 0.05 s, takes
// 1 / Time::DeltaTime() as avgFrameRate, shows "FPS :" and that value rounded (halves to
// the even neighbour), e.g. "FPS :60", and waits 0.5 s. At any other time scale it shows
// "Pause" and waits 0.5 s.
//
// The waits of the measuring step are game seconds that also end as soon as the time scale
// leaves 1, and the "Pause" wait is in real seconds: a plain game-time wait never finishes
// while the game is paused, and the display would then keep its last reading instead of
// showing "Pause" every half second.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class FPSCounter : public engine::Component {
 public:
  float avgFrameRate = 0.0f;               // frames per second, the last reading
  engine::Ref<engine::Text> display_Text;  // authored; nothing is shown without it

 protected:
  void BeforeFirstFrame() override;

 private:
  engine::Routine Refresh();
  void Show(const std::string& text);
};
