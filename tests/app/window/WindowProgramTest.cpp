// The desktop program in a real window on a virtual display (Xvfb, Mesa's software GL): it
// starts and draws, a mouse click through the window system presses Start and another marks
// an enemy cell, and a terminating signal closes it the way the close button does, writing
// the last frame as a picture of the game (not one colour). A run whose progress is kept
// only until it quits (a content copy whose preference settings save at quit) finds that
// progress in the store file after a stop signal, and so does one quit from the settings
// panel that Escape opens. A challenge played in the window leaves the player's store as it
// was, its Copy link says the link, and its Play on starts the player's own game.
//
// The program tells the test where to click with its layout report (--print-layout).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <GLFW/glfw3.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/app/window/WindowProcess.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;

constexpr double kStartSeconds = 60.0;
constexpr double kTurnSeconds = 180.0;   // from Start to the player's first turn, on software GL
constexpr double kLevelSeconds = 300.0;  // the auto-player's first level, drawn on software GL
// Bounds, not pauses: each wait ends as soon as its line comes or the program ends, and the
// bounds are wide enough for a loaded machine and the sanitizers' build.
constexpr double kExitSeconds = 300.0;   // from the stop signal or Quit to the program's end
constexpr double kReplySeconds = 120.0;  // from a click or a key to what it shows

struct Point {
  std::string name;  // what the line names: a button's name, or "field column row"
  int x = 0;
  int y = 0;
};

// "salvo: layout <kind> <name words...> <x> <y>" with `words` name words.
Point ParsePoint(const std::string& line, int words) {
  std::istringstream in(line);
  std::string skip;
  in >> skip >> skip >> skip;
  Point p;
  for (int i = 0; i < words; ++i) {
    std::string word;
    in >> word;
    p.name += (i ? " " : "") + word;
  }
  in >> p.x >> p.y;
  return p;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped content, with preference values saved only when the application quits.
fs::path ContentSavingAtQuit(const fs::path& folder) {
  const fs::path content = folder / "content";
  fs::remove_all(content);
  fs::copy(SALVO_TEST_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path settings = content / "Zarn" / "Shared" / "Resources" / "HandyPrefsSettings.json";
  std::string text = ReadAll(settings);
  const std::size_t at = text.find("\"Instant\"");
  if (at != std::string::npos) text.replace(at, 9, "\"OnClose\"");
  std::ofstream(settings) << text;
  return content;
}

struct Picture {
  int width = 0;
  int height = 0;
  int colours = 0;         // distinct colours at 4 bits per channel
  double commonest = 1.0;  // share of the pixels that have the commonest of them
};

Picture Measure(const std::string& path) {
  Picture picture;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
  if (!pixels) return picture;
  std::map<int, int> counts;
  const int total = picture.width * picture.height;
  for (int i = 0; i < total; ++i) {
    const unsigned char* p = pixels + 3 * i;
    ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
  }
  stbi_image_free(pixels);
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  picture.colours = static_cast<int>(counts.size());
  picture.commonest = total > 0 ? static_cast<double>(most) / total : 1.0;
  return picture;
}

// What the display's clipboard holds, read through a hidden window of this process (the
// program that put it there answers the request while it runs); nothing when none opens.
std::optional<std::string> DisplayClipboard() {
  if (!glfwInit()) return std::nullopt;
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
  GLFWwindow* reader = glfwCreateWindow(16, 16, "clipboard reader", nullptr, nullptr);
  std::optional<std::string> text;
  if (reader) {
    if (const char* held = glfwGetClipboardString(reader)) text = held;
    glfwDestroyWindow(reader);
  }
  glfwTerminate();
  return text;
}

class WindowProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no display: the window test runs under xvfb-run (package xvfb)";
    ASSERT_TRUE(OnPath("xdotool")) << "xdotool is missing: scripts/setup.sh installs it (package xdotool)";
    // A folder of this test process's own: test runs of two checkouts (or of two machines
    // sharing /tmp, whose process numbers may be the same) share TempDir(), and a store
    // another run's game writes into is the progress of neither.
    static const fs::path base = [] {
      std::string pattern = ::testing::TempDir() + "salvo_window_test_XXXXXX";
      const char* made = ::mkdtemp(pattern.data());
      return made ? fs::path(made) : fs::path(::testing::TempDir()) / ("salvo_window_test_" + std::to_string(getpid()));
    }();
    folder = base / "run";
    fs::remove_all(folder);
    fs::create_directories(folder);
  }

  // Clicks at a point of the program's window (window coordinates).
  void Click(const Point& at) {
    std::optional<std::string> window = Xdotool("search --sync --onlyvisible --pid " + std::to_string(salvo.Pid()));
    ASSERT_TRUE(window) << "the program's window was not found on the display";
    const std::string id = window->substr(0, window->find('\n'));
    ASSERT_TRUE(Xdotool("mousemove --window " + id + " " + std::to_string(at.x) + " " + std::to_string(at.y) +
                        " mousedown 1 sleep 0.2 mouseup 1"));
  }

  // Presses a key with the pointer over the program's window (the display has no window
  // manager: the key goes to the window under the pointer).
  void PressKey(const std::string& key) {
    std::optional<std::string> window = Xdotool("search --sync --onlyvisible --pid " + std::to_string(salvo.Pid()));
    ASSERT_TRUE(window) << "the program's window was not found on the display";
    ASSERT_TRUE(Xdotool("mousemove --window " + window->substr(0, window->find('\n')) + " 5 5 key " + key));
  }

  std::string Store() const { return (folder / "prefs.sqlite").string(); }
  // The store file's keys and values as JSON (salvo --dump-prefs); empty when it failed.
  std::string DumpStore() const {
    const fs::path dump = folder / "dump.json";
    const std::string command =
        std::string(SALVO_EXECUTABLE) + " --dump-prefs --prefs " + Store() + " > " + dump.string();
    return std::system(command.c_str()) == 0 ? ReadAll(dump) : "";
  }

  fs::path folder;
  WindowProcess salvo;
};

TEST_F(WindowProgramTest, ClicksPressStartAndMarkACellAndAStopSignalEndsWithAPictureOfTheGame) {
  const std::string shot = (folder / "last.png").string();
  ASSERT_TRUE(salvo.Start(SALVO_EXECUTABLE, {"--content", SALVO_TEST_CONTENT_DIR, "--prefs", Store(), "--data-dir",
                                             folder.string(), "--seed", "1", "--print-layout", "--screenshot", shot}));

  std::optional<std::string> start = salvo.WaitForLine("salvo: layout button StartButton ", kStartSeconds);
  ASSERT_TRUE(start) << "no Start button was reported; the program said:\n" << salvo.Transcript();
  // A screen that is still coming in reports its button again where it moves to.
  while (std::optional<std::string> moved = salvo.WaitForLine("salvo: layout button StartButton ", 1.0)) start = moved;
  Click(ParsePoint(*start, 1));
  if (HasFatalFailure()) return;

  std::optional<std::string> cellLine = salvo.WaitForLine("salvo: layout cell ", kTurnSeconds);
  ASSERT_TRUE(cellLine) << "no cell to mark was reported after Start; the program said:\n" << salvo.Transcript();
  const Point cell = ParsePoint(*cellLine, 3);
  Click(cell);
  if (HasFatalFailure()) return;
  std::optional<std::string> marked = salvo.WaitForLine("salvo: layout marked ", kReplySeconds);
  ASSERT_TRUE(marked) << "the click at " << cell.x << "," << cell.y << " marked nothing; the program said:\n"
                      << salvo.Transcript();
  EXPECT_EQ(*marked, "salvo: layout marked " + cell.name);

  salvo.Signal(SIGTERM);
  ASSERT_EQ(salvo.WaitForExit(kExitSeconds), 0) << salvo.Transcript();
  const Picture picture = Measure(shot);
  EXPECT_EQ(picture.width, 540);
  EXPECT_EQ(picture.height, 960);
  EXPECT_GE(picture.colours, 16) << "the last frame is nearly one colour";
  EXPECT_LT(picture.commonest, 0.6) << "the last frame is mostly one colour";
}

// The auto-player wins the first level in the window and leaves it with next; the stop
// signal comes on the next level's start screen. The level reached and the lesson passed
// are kept in memory only until the quit saves them.
TEST_F(WindowProgramTest, AStopSignalSavesTheProgressOfTheRunBeforeTheProgramEnds) {
  const fs::path content = ContentSavingAtQuit(folder);
  ASSERT_TRUE(salvo.Start(SALVO_EXECUTABLE, {"--content", content.string(), "--prefs", Store(), "--data-dir",
                                             folder.string(), "--autoplay", "--strategy", "hunt", "--seed", "1",
                                             "--frames", "10000000", "--size", "180x320", "--print-layout"}));
  ASSERT_TRUE(salvo.WaitForLine("salvo: layout button StartButton ", kStartSeconds)) << salvo.Transcript();
  ASSERT_TRUE(salvo.WaitForLine("salvo: layout button Next ", kLevelSeconds))
      << "the first level was not won; the program said:\n" << salvo.Transcript();
  ASSERT_TRUE(salvo.WaitForLine("salvo: layout button StartButton ", kStartSeconds)) << salvo.Transcript();

  salvo.Signal(SIGTERM);
  ASSERT_EQ(salvo.WaitForExit(kExitSeconds), 0) << salvo.Transcript();
  const std::string stored = DumpStore();
  EXPECT_NE(stored.find("\"CUR_LVL\":{\"type\":\"int\",\"value\":2}"), std::string::npos) << stored;
  EXPECT_NE(stored.find("\"TUT_SHOOT\":{\"type\":\"int\",\"value\":1}"), std::string::npos) << stored;
}

// The player's store holds a level of their own; the challenge's level is won by the
// auto-player, Copy link and Play on are clicked through the window system.
TEST_F(WindowProgramTest, AChallengeLeavesThePlayersStoreAndPlayOnStartsTheirOwnGame) {
  const std::string own = std::string(SALVO_EXECUTABLE) + " --headless --autoplay --levels 1 --strategy hunt --prefs " +
                          Store() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(own.c_str()), 0);
  const std::string before = ReadAll(Store());
  ASSERT_TRUE(salvo.Start(SALVO_EXECUTABLE, {"--content", SALVO_TEST_CONTENT_DIR, "--prefs", Store(), "--data-dir",
                                             folder.string(), "--challenge", "4-2", "--autoplay", "--strategy", "hunt",
                                             "--frames", "10000000", "--size", "180x320", "--print-layout"}));
  std::optional<std::string> copyLine = salvo.WaitForLine("salvo: layout button CopyLink ", kLevelSeconds);
  ASSERT_TRUE(copyLine) << "the challenge was not won; the program said:\n" << salvo.Transcript();
  std::optional<std::string> playOnLine;
  // The win screen reports its buttons again where they move to while it comes in.
  while (std::optional<std::string> line = salvo.WaitForLine("salvo: layout button ", 2.0)) {
    if (line->starts_with("salvo: layout button CopyLink ")) copyLine = line;
    if (line->starts_with("salvo: layout button PlayOn ")) playOnLine = line;
  }
  ASSERT_TRUE(playOnLine) << salvo.Transcript();
  Click(ParsePoint(*copyLine, 1));
  if (HasFatalFailure()) return;
  std::optional<std::string> link =
      salvo.WaitForLine("[info] challenge link: https://salvo.example/?challenge=4-2&turns=", kReplySeconds);
  ASSERT_TRUE(link) << salvo.Transcript();
  EXPECT_EQ(DisplayClipboard(), link->substr(std::string("[info] challenge link: ").size()));
  EXPECT_EQ(ReadAll(Store()), before) << "the challenge wrote into the player's store";

  Click(ParsePoint(*playOnLine, 1));
  if (HasFatalFailure()) return;
  // The player's own game opens on its title screen, which no challenge has.
  ASSERT_TRUE(salvo.WaitForLine("salvo: layout button TitleSettingsButton ", kStartSeconds)) << salvo.Transcript();
  salvo.Signal(SIGTERM);
  ASSERT_EQ(salvo.WaitForExit(kExitSeconds), 0) << salvo.Transcript();
  const std::string& said = salvo.Transcript();
  const std::size_t first = said.find("challenge: level 4, seed 2");
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("challenge: level 4, seed 2", first + 1), std::string::npos) << "Play on started the challenge again";
  const std::string stored = DumpStore();
  EXPECT_NE(stored.find("\"CUR_LVL\":{\"type\":\"int\",\"value\":2}"), std::string::npos) << stored;
}

// Escape opens the settings panel; the sound is switched off and Quit pressed there. The
// option lives in memory only until the quit saves it.
TEST_F(WindowProgramTest, EscapeOpensTheSettingsWhoseQuitSavesAnOptionChangedJustBefore) {
  const fs::path content = ContentSavingAtQuit(folder);
  ASSERT_TRUE(salvo.Start(SALVO_EXECUTABLE, {"--content", content.string(), "--prefs", Store(), "--data-dir",
                                             folder.string(), "--print-layout"}));
  ASSERT_TRUE(salvo.WaitForLine("salvo: layout button StartButton ", kStartSeconds)) << salvo.Transcript();
  PressKey("Escape");
  if (HasFatalFailure()) return;
  std::optional<std::string> sound = salvo.WaitForLine("salvo: layout button SoundToggle ", kReplySeconds);
  ASSERT_TRUE(sound) << "Escape opened no settings panel; the program said:\n" << salvo.Transcript();
  std::optional<std::string> quit = salvo.WaitForLine("salvo: layout button QuitButton ", kReplySeconds);
  ASSERT_TRUE(quit) << salvo.Transcript();
  Click(ParsePoint(*sound, 1));
  Click(ParsePoint(*quit, 1));
  if (HasFatalFailure()) return;

  ASSERT_EQ(salvo.WaitForExit(kExitSeconds), 0) << "Quit did not end the program; it said:\n" << salvo.Transcript();
  EXPECT_NE(DumpStore().find("\"SOUND_ON\":{\"type\":\"int\",\"value\":0}"), std::string::npos) << DumpStore();
}

// A battle screenshot: the auto-player plays a level chosen on the command line for a set
// number of frames of the simulated clock; the same options draw the same picture.
TEST_F(WindowProgramTest, AScreenshotOfAnAutoPlayedLevelIsAPictureOfTheSizeAskedAndTheSameEachTime) {
  std::string pictures[2];
  for (int run = 0; run < 2; ++run) {
    const std::string shot = (folder / ("battle" + std::to_string(run) + ".png")).string();
    WindowProcess program;
    ASSERT_TRUE(program.Start(SALVO_EXECUTABLE, {"--level", "4", "--autoplay", "--strategy", "hunt", "--seed", "2",
                                                 "--frames", "1500", "--size", "270x480", "--data-dir",
                                                 folder.string(), "--screenshot", shot}));
    ASSERT_EQ(program.WaitForExit(kLevelSeconds), 0) << program.Transcript();
    pictures[run] = ReadAll(shot);
    const Picture picture = Measure(shot);
    EXPECT_EQ(picture.width, 270);
    EXPECT_EQ(picture.height, 480);
    EXPECT_GE(picture.colours, 16) << "the picture is nearly one colour";
    EXPECT_LT(picture.commonest, 0.6) << "the picture is mostly one colour";
  }
  EXPECT_FALSE(pictures[0].empty());
  EXPECT_TRUE(pictures[0] == pictures[1]) << "two runs with the same options drew different pictures";
}

}  // namespace
}  // namespace window_test
