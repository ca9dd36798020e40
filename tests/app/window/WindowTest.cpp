// The window itself on the virtual display: keys reach the input as key presses of the
// next frame, F11 fills the screen and gives the window back, a resize sets the screen's
// size, and a close request quits the application while the window is still open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/platform/Input.h"
#include "engine/platform/window/RunWindowed.h"
#include "engine/platform/window/Window.h"
#include "engine/ui/Screen.h"
#include "tests/app/window/WindowProcess.h"
#include "tests/support/EngineTest.h"

namespace window_test {
namespace {

constexpr int kDisplaySide = 1280;  // the virtual display's width and height (under-virtual-display.sh)

class WindowTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(OnPath("xdotool")) << "xdotool is missing: scripts/setup.sh installs it (package xdotool)";
    engine::WindowSettings settings;
    settings.title = "Salvo window test";
    settings.vsync = false;
    ASSERT_TRUE(window.Open(settings)) << "no window with an OpenGL ES 3 context on this display";
    std::optional<std::string> found = Xdotool("search --sync --onlyvisible --pid " + std::to_string(getpid()));
    ASSERT_TRUE(found) << "the window is not on the display";
    id = found->substr(0, found->find('\n'));
  }
  void TearDown() override {
    window.Close();
    EngineTest::TearDown();
  }

  // Polls and steps frames until the condition holds; the bound is for a loaded machine and
  // the sanitizers' build, the wait itself ends with the condition.
  bool FramesUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      window.PollEvents();
      engine::FrameLoop::Step();
      if (condition()) return true;
      usleep(5000);
    }
    return false;
  }
  bool ScreenIs(int width, int height) {
    return FramesUntil([=] { return engine::Screen::Width() == width && engine::Screen::Height() == height; });
  }

  engine::Window window;
  std::string id;
};

TEST_F(WindowTest, EscapeIsAKeyPressOfTheNextFrameOnly) {
  EXPECT_TRUE(ScreenIs(540, 960)) << "the screen is not the portrait window's framebuffer";
  ASSERT_TRUE(Xdotool("mousemove --window " + id + " 20 20 key Escape"));
  EXPECT_TRUE(FramesUntil([] { return engine::Input::GetKeyDown(engine::Key::Escape); }));
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::F11));
  window.PollEvents();
  engine::FrameLoop::Step();
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::Escape));
  EXPECT_FALSE(window.IsFullScreen());
}

TEST_F(WindowTest, F11FillsTheScreenAndGivesTheWindowBackAndTheScreenSizeFollows) {
  ASSERT_TRUE(Xdotool("mousemove --window " + id + " 20 20 key F11"));
  EXPECT_TRUE(FramesUntil([] { return engine::Input::GetKeyDown(engine::Key::F11); }));
  EXPECT_TRUE(window.IsFullScreen());
  EXPECT_TRUE(ScreenIs(kDisplaySide, kDisplaySide));
  ASSERT_TRUE(Xdotool("mousemove 20 20 key F11"));
  EXPECT_TRUE(ScreenIs(540, 960));
  EXPECT_FALSE(window.IsFullScreen());
}

TEST_F(WindowTest, AResizedWindowSetsTheScreenSize) {
  ASSERT_TRUE(Xdotool("windowsize " + id + " 800 600"));
  EXPECT_TRUE(ScreenIs(800, 600));
}

TEST_F(WindowTest, ACloseRequestQuitsTheApplicationWhileTheWindowIsOpenAndEndsTheLoop) {
  int frames = 0;
  bool openAtQuit = false;
  const engine::EventToken token = engine::Application::Quitting().Add([&] { openAtQuit = window.IsOpen(); });
  engine::RunWindowed(window, [&] {
    if (++frames == 3) window.RequestClose();
  });
  engine::Application::Quitting().Remove(token);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(openAtQuit) << "the quit handlers ran after the window had closed";
  EXPECT_FALSE(window.IsOpen());
}

}  // namespace
}  // namespace window_test
