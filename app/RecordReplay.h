#pragma once
// Recording a session's input and playing it again (the format: Recording.h).
//
// SessionRecording records the running program: started just before the first frame (the
// window's or page's game, GameWindow; the auto-player, AutoPlayRun), it notes the build's
// version, the content's hash, the seed and the random source's state, the preference
// store's keys and values, and the screen, and from then on every input event with its
// frame (engine InputRecorder). A recorded session runs on the simulated clock (1/60 s a
// frame, paced by the display in a window or page), so its frames replay exactly anywhere.
//
// RunReplay (salvo --headless --replay FILE [--trace T]) repeats the recorded program's
// set-up headless (the store from the recording, in memory; the same advertising script;
// the settings panel's buttons as the recorded platform had them), restores the random
// source, plays the events back at their frames (engine InputPlayer) until the recording's
// last frame, and prints one line per attempt (AttemptLine) and
// "replayed F frames: won W of A attempts". Exit 0; 2 when the recording is refused, with
// one line on `err`:
//   salvo: --replay FILE: line N: <reason>              (damaged; Recording.h)
//   salvo: --replay FILE was recorded by version V; this is version W
//   salvo: --replay FILE was recorded with other content (hash H; this content's is K)
// and 1 when the trace cannot be written.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

namespace salvo {

class SessionRecording {
 public:
  // `seed` is the one the program seeded the random source with (the state is read here).
  static void Start(bool byAutoPlayer, std::uint64_t seed, AdsChoice ads, bool saveButton);
  static bool Active();
  // The recording so far, as its text.
  static std::string Text();
  // Writes the text to `file`; false, with the reason, when it cannot.
  static bool WriteTo(const std::string& file, std::string& problem);
  static void Stop();
};

#ifdef __EMSCRIPTEN__
// The page's address has `record` (`?record`, `?autotest&record`).
bool PageAsksToRecord();
// Hands the recording so far to the page, which downloads it as a file.
void DownloadReplay();
#else
int RunReplay(const CommandLine& line, std::ostream& out, std::ostream& err);
#endif

}  // namespace salvo
