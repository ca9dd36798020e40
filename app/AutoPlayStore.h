#pragma once
// AutoPlayStore: the preference store of an auto-player run.
//   no file:          a store in memory, empty (every run starts from a new profile);
//   a file:           that store file, as the game opens it (a damaged file is set aside); a
//                     path that can never hold a store (a folder) is refused;
//   a file, fresh:    the same file emptied of its keys first; a file that exists but cannot
//                     be opened as a store (damaged, locked, read-only) is refused and left
//                     as it is. No file is ever deleted.

#include <memory>
#include <string>

#include "engine/prefs/KeyValueStore.h"

namespace salvo {

struct AutoPlayStore {
  std::unique_ptr<engine::KeyValueStore> store;  // null when refused
  std::string error;                             // why, one line

  static AutoPlayStore Open(const std::string& file, bool fresh);
};

}  // namespace salvo
