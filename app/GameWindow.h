#pragma once
// The game in a window (desktop) or a canvas (web): opens it at the run's size, attaches the
// renderer with the content's material colours, loads the first scene and runs the frame
// loop until the window closes or the game quits (RunWindowed: either way the application's
// quit handlers, the preference manager's save among them, have run when this returns).
//
// frames > 0: the frame loop runs on the simulated clock (1/60 s a frame, without waiting
//   for the display) and the run stops after that many frames, so the same options show the
//   same moment of the same game on any machine; 0 plays on the real clock until the window
//   is closed.
// screenshot: the last frame drawn (the one the run stops on, however it stops) is written
//   there as PNG.
// autoplay: the auto-player (AutoPlayer, with `strategy` and `seed`) plays the game through
//   the screen, as in the headless mode; the window's own mouse still works.
// screenshotAt: the run ends at that moment of the game (ShotMoment), or after `frames`; from
//   the moment on the auto-player stops playing.
// press: a button tapped once, as soon as it can be pressed (PressOnce).
// record: the session's input is recorded from the first frame (SessionRecording) and the
//   frame loop runs on the simulated clock at the display's pace, so the recording replays
//   frame for frame.
// printLayout: a LayoutReport writes where buttons and cells can be clicked, in window
//   coordinates, on the error stream.

#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace salvo {

struct WindowRun {
  int width = 540;  // window units
  int height = 960;
  int frames = 0;
  std::string screenshot;
  bool autoplay = false;
  TargetChoice strategy = TargetChoice::Random;
  std::uint64_t seed = CommandLine::kDefaultAutoPlaySeed;
  bool printLayout = false;
  std::string screenshotAt;
  std::string press;
  // The session is recorded from its first frame (SessionRecording); it then runs on the
  // simulated clock, paced by the display.
  bool record = false;
  std::uint64_t gameSeed = 0;  // the random source's seed, for the recording
  bool saveButton = false;  // the settings panel's Save replay button is set
};

enum class WindowResult {
  Closed,            // the run ended (and its screenshot, if any, was written)
  NoWindow,          // no window or GL context could be made (no display?)
  ScreenshotFailed,  // the run ended but its screenshot could not be written
};

WindowResult RunGameWindow(const WindowRun& run);

}  // namespace salvo
