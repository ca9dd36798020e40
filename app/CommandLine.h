#pragma once
// The options every executable of the game understands:
//   --content DIR    content folder (default: the source tree's content/)
//   --data-dir DIR   folder for the preference store and the analytics log
//   --prefs FILE     preference store file (overrides --data-dir for the store)
//   --seed N         random seed (default: taken from the clock)
//   --frames N       (windowed) stop after N frames
//   --screenshot F   (windowed) write the last frame to the PNG file F
//   --headless       check and set up only, open no window

#include <cstdint>
#include <optional>
#include <string>

namespace salvo {

struct CommandLine {
  std::string contentDir;
  std::string dataDir;
  std::string prefsFile;
  std::optional<std::uint64_t> seed;
  int frames = 0;
  std::string screenshot;
  bool headless = false;
  std::string error;  // set when an option is unknown or lacks its value

  static CommandLine Parse(int argc, char** argv);
};

}  // namespace salvo
