/*
 * Plays a recording through two cursors that Start rewinds: the tap callback drains the events due
 * for the frame about to run, and a frame-end handler applies the screens the next frame needs.
 */
#include "engine/platform/InputPlayer.h"

#include "engine/core/FrameLoop.h"

namespace engine {

void InputPlayer::Start() {
  recording_.startScreen.Apply();
  nextEvent_ = 0;
  nextScreen_ = 0;
  playing_ = true;
  Input::SetTap(this);
  frameEnd_ = FrameLoop::FrameEndPhase().Add([this] { AfterFrame(); });
}

void InputPlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  Input::SetTap(nullptr);
  FrameLoop::FrameEndPhase().Remove(frameEnd_);
}

bool InputPlayer::Finished() const { return Input::Frame() >= recording_.endFrame; }

void InputPlayer::BeforeInput(std::int64_t frame) {
  const auto& events = recording_.events;
  while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame) {
    Input::Report(events[nextEvent_++].event);
  }
}

void InputPlayer::AfterFrame() {
  // Frame() is the frame just run, so a screen recorded for frame 8 is applied at the end of frame
  // 7.
  const std::int64_t next = Input::Frame() + 1;
  const auto& screens = recording_.screens;
  while (nextScreen_ < screens.size() && screens[nextScreen_].frame <= next) screens[nextScreen_++].shape.Apply();
}

}  // namespace engine
