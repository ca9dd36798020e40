/*
 * Fills one recording as the input layer's tap: reported events arrive with their frame, while the
 * screen is polled at each input phase and stored only when it differs from the last one stored.
 */
#include "engine/platform/InputRecorder.h"

namespace engine {

void InputRecorder::Start() {
  data_ = InputRecording{};
  data_.startScreen = ScreenShape::Current();
  data_.endFrame = Input::Frame();
  recording_ = true;
  Input::SetTap(this);
}

void InputRecorder::Stop() {
  if (!recording_) return;
  recording_ = false;
  Input::SetTap(nullptr);
}

const InputRecording& InputRecorder::Recorded() {
  // After Stop the end frame stays as it was, so frames run later do not stretch the recording.
  if (recording_) data_.endFrame = Input::Frame();
  return data_;
}

void InputRecorder::BeforeInput(std::int64_t frame) {
  const ScreenShape now = ScreenShape::Current();
  const ScreenShape& last =
      data_.screens.empty() ? data_.startScreen : data_.screens.back().shape;
  if (!(now == last)) data_.screens.push_back({frame, now});
  data_.endFrame = frame;
}

void InputRecorder::Reported(std::int64_t frame, const InputEvent& event) {
  data_.events.push_back({frame, event});
}

}  // namespace engine
