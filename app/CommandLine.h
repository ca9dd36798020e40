#pragma once
// The options every executable of the game understands:
//   --content DIR    content folder (default: the source tree's content/)
//   --data-dir DIR   folder for the preference store and the analytics log
//   --prefs FILE     preference store file (overrides --data-dir for the store)
//   --seed N         random seed (default: taken from the clock)

#include <cstdint>
#include <optional>
#include <string>

namespace salvo {

struct CommandLine {
  std::string contentDir;
  std::string dataDir;
  std::string prefsFile;
  std::optional<std::uint64_t> seed;
  std::string error;  // set when an option is unknown or lacks its value

  static CommandLine Parse(int argc, char** argv);
};

}  // namespace salvo
