#pragma once
// InputRecording: a session's input as the input layer saw it, frame by frame: the screen it
// started on, every event a backend reported with the frame whose input phase applied it,
// and each change of the screen's size or density with the first frame that saw it. Played
// back into the same game from the same start (InputPlayer), it gives the same frames.

#include <cstdint>
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

struct ScreenShape {
  int width = 0;  // pixels
  int height = 0;
  float dpi = 0.0f;

  static ScreenShape Current();
  void Apply() const;
  bool operator==(const ScreenShape&) const = default;
};

struct RecordedEvent {
  std::int64_t frame = 0;  // the input phase that applied it, from 1 after Input::Reset
  InputEvent event;
};

struct RecordedScreen {
  std::int64_t frame = 0;  // the first frame that ran on it
  ScreenShape shape;
};

struct InputRecording {
  ScreenShape startScreen;
  std::vector<RecordedEvent> events;    // in report order
  std::vector<RecordedScreen> screens;  // in frame order
  std::int64_t endFrame = 0;            // the last frame recorded
};

}  // namespace engine
