// A session's input recorded at the input layer and played back into a fresh engine gives
// the same touches, keys and screen on every frame, including events that wait a frame
// (a tap within one frame), a second finger, a cancel, a key and a resize between frames.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputPlayer.h"
#include "engine/platform/InputRecorder.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// What a frame's code sees of the input layer.
std::string Seen() {
  std::string s = std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) + " ";
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    s += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" + std::to_string(t.position.x) +
         "," + std::to_string(t.position.y) + " ";
  }
  if (Input::GetKeyDown(Key::Escape)) s += "escape";
  return s;
}

class InputRecordingTest : public salvo_test::EngineTest {
 protected:
  std::vector<std::string> Run(int frames, const std::function<void(int)>& beforeFrame) {
    // Read inside the frame, where the game's code reads it.
    std::vector<std::string> seen;
    const EventToken hook = FrameLoop::AfterRoutinesPhase().Add([&seen] { seen.push_back(Seen()); });
    for (int f = 1; f <= frames; ++f) {
      beforeFrame(f);
      FrameLoop::Step();
    }
    FrameLoop::AfterRoutinesPhase().Remove(hook);
    return seen;
  }
};

void Script(int frame) {
  switch (frame) {
    case 2: Input::PointerDown(0, {10.25f, 20.5f}); break;
    case 3:
      Input::PointerMove(0, {11, 21});
      Input::PointerDown(1, {300, 400});
      break;
    case 5:
      Input::PointerUp(0, {12, 22});
      Input::PointerDown(0, {50, 60});  // lifted and down again: waits for the next frame
      Input::PointerUp(0, {50, 60});
      break;
    case 6: Screen::SetResolution(1920, 1080); break;
    case 7:
      Input::KeyDown(Key::Escape);
      Input::PointerCancel(1);
      break;
    default: break;
  }
}

TEST_F(InputRecordingTest, PlayingTheRecordingBackGivesTheSameFrames) {
  Screen::SetResolution(1080, 1920);
  InputRecorder recorder;
  recorder.Start();
  const std::vector<std::string> live = Run(12, Script);
  const InputRecording recording = recorder.Recorded();
  recorder.Stop();
  EXPECT_EQ(recording.endFrame, 12);
  ASSERT_EQ(recording.screens.size(), 1u);
  EXPECT_EQ(recording.screens[0].frame, 6);  // set between frames 5 and 6

  EngineRuntime::Reset();
  Screen::SetResolution(640, 480);  // the player sets the recorded screen
  InputPlayer player(recording);
  player.Start();
  const std::vector<std::string> replayed = Run(12, [](int) {});
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(replayed, live);
}

}  // namespace
