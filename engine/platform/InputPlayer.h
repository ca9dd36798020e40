#pragma once
// InputPlayer: plays an InputRecording back into the input layer. Start it where the
// recorded session started (the same engine state, before the first frame): it sets the
// starting screen, then reports each event to the input layer at the start of its frame's
// input phase, in the recorded order, and sets each recorded screen at the end of the frame
// before the one that first ran on it. Events reported by anything else while it plays are
// not its concern; a replay has no other source.

#include <cstddef>
#include <utility>

#include "engine/core/Event.h"
#include "engine/platform/InputRecording.h"

namespace engine {

class InputPlayer final : public InputTap {
 public:
  explicit InputPlayer(InputRecording recording) : recording_(std::move(recording)) {}
  ~InputPlayer() override { Stop(); }
  InputPlayer(const InputPlayer&) = delete;
  InputPlayer& operator=(const InputPlayer&) = delete;

  void Start();
  void Stop();
  // Whether the recording's last frame has run.
  bool Finished() const;
  const InputRecording& Recording() const { return recording_; }

  void BeforeInput(std::int64_t frame) override;
  void Reported(std::int64_t, const InputEvent&) override {}

 private:
  void AfterFrame();

  InputRecording recording_;
  std::size_t nextEvent_ = 0;
  std::size_t nextScreen_ = 0;
  EventToken frameEnd_ = 0;
  bool playing_ = false;
};

}  // namespace engine
