#include "engine/platform/InputRecorder.h"

namespace engine {

void InputRecorder::Start() {
  recording_data_ = InputRecording{};
  recording_data_.startScreen = ScreenShape::Current();
  recording_data_.endFrame = Input::Frame();
  recording_ = true;
  Input::SetTap(this);
}

void InputRecorder::Stop() {
  if (!recording_) return;
  recording_ = false;
  Input::SetTap(nullptr);
}

const InputRecording& InputRecorder::Recorded() {
  if (recording_) recording_data_.endFrame = Input::Frame();
  return recording_data_;
}

void InputRecorder::BeforeInput(std::int64_t frame) {
  const ScreenShape now = ScreenShape::Current();
  const ScreenShape& last =
      recording_data_.screens.empty() ? recording_data_.startScreen : recording_data_.screens.back().shape;
  if (!(now == last)) recording_data_.screens.push_back({frame, now});
  recording_data_.endFrame = frame;
}

void InputRecorder::Reported(std::int64_t frame, const InputEvent& event) {
  recording_data_.events.push_back({frame, event});
}

}  // namespace engine
