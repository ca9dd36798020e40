#pragma once
// Recording: a recorded session as text, JSON Lines. The first line is where the session
// started, one line per input event or screen change follows in frame order, and the last
// line is the session's last frame:
//
//   {"recording":"salvo input","format":1,"version":"1.0+3f2a9c01b7de","content":"<16 hex>",
//    "started":"window"|"autoplay","seed":"42","random":"<16 hex>:<16 hex>","ads":"always",
//    "page":false,"save_button":false,"screen":[1080,1920,160],
//    "store":"fresh" | {"KEY":{"type":"int"|"float"|"string","value":...},...}}
//   {"f":12,"ev":"down","finger":0,"x":540.5,"y":960}      also "move" and "up"
//   {"f":30,"ev":"cancel","finger":0}
//   {"f":31,"ev":"key","key":"Escape"}                       Escape F11 Left Right Up Down
//   {"f":40,"ev":"screen","width":1170,"height":2532,"dpi":480}
//   {"f":5000,"ev":"end"}
//
// `f` is the frame whose input phase applied the event (from 1), or the first frame that ran
// on the screen; positions are screen pixels (origin bottom-left) and floats keep 9
// significant digits, so they read back to the same bits. `seed` is text (it may not fit a
// JSON integer reader's range); `random` is the random source's state as the first frame
// began (the draws made while the program set up are in it); `started` is the program that
// recorded (the game's window or page, or the auto-player), whose set-up a replay repeats. `store` lists the preference store's keys as the session
// started, or "fresh" for an empty one.

#include <cstdint>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Random.h"
#include "engine/platform/InputRecording.h"
#include "engine/prefs/KeyValueStore.h"

namespace salvo {

struct RecordingStart {
  std::string version;
  std::string content;
  bool byAutoPlayer = false;  // "started": "autoplay" (else "window")
  std::uint64_t seed = 0;
  engine::Random::State random{0, 0};
  std::optional<engine::StoredValues> store;  // nullopt: fresh
  AdsChoice ads = AdsChoice::Always;
  bool page = false;        // recorded in the browser (whose settings panel has no Quit)
  bool saveButton = false;  // the settings panel had its Save replay button
};

struct Recording {
  static constexpr int kFormat = 1;
  static constexpr std::int64_t kMaxFrames = 10'000'000;  // about 46 hours at 60 frames a second

  RecordingStart start;
  engine::InputRecording input;
};

std::string RecordingText(const Recording& recording);

// False, with `error` as "line N: <reason>", when the text is no recording of this format:
// a line that is not JSON or not one of the lines above, a field missing or of the wrong
// kind, frames out of order or past the end line, a missing end line.
bool ParseRecording(const std::string& text, Recording& out, std::string& error);

}  // namespace salvo
