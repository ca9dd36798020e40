#pragma once
// InputRecorder: records the input layer into an InputRecording from the moment it starts
// (normally before the first frame) until it is destroyed or stopped. The screen is read at
// the start and at each input phase; a change between frames shows there first.

#include "engine/platform/InputRecording.h"

namespace engine {

class InputRecorder final : public InputTap {
 public:
  InputRecorder() = default;
  ~InputRecorder() override { Stop(); }
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Takes the input layer's tap and begins a new recording on the current screen.
  void Start();
  void Stop();
  bool Recording() const { return recording_; }

  // What was recorded so far; its end frame is the last frame that ran.
  const InputRecording& Recorded();

  void BeforeInput(std::int64_t frame) override;
  void Reported(std::int64_t frame, const InputEvent& event) override;

 private:
  InputRecording data_;
  bool recording_ = false;
};

}  // namespace engine
