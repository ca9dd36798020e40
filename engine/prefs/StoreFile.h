#pragma once
// What lies at the preference store's path, seen from the file system before SQLite opens it
// (desktop builds only), and the one move the store ever makes: setting a damaged file aside.
//
// Only a regular file, or a link to one, can be a store; only a regular file itself (never a
// folder, a link, a device or a pipe) is ever renamed.

#include <cstddef>
#include <string>

namespace engine {

enum class StoreFileKind {
  Absent,         // nothing there yet: the store makes the file (and its missing folders)
  Regular,        // a regular file that this user may read
  LinkToRegular,  // a link to such a file: used in place, never renamed
  Unreadable,     // the file or one of its folders refuses this user (permission)
  Folder,         // a folder, or a link to one
  DanglingLink,   // a link to nothing
  Special,        // a device, pipe or socket, or a link to one (/dev/null)
  InsideAFile,    // a part of the path that should be a folder is a file
  NameTooLong,    // a name in the path over the file system's limit, or the whole path over SQLite's
};

// The longest absolute path SQLite's file layer opens (its own limit, under the system's).
constexpr std::size_t kLongestStorePath = 511;

struct StoreFile {
  static StoreFile Inspect(const std::string& path);

  // Empty when a store can live at the path (present or not, readable or not); else what the
  // path is, for a message ("is a folder, not a file").
  std::string Problem() const;
  // Whether SetAside may rename it.
  bool CanBeSetAside() const { return kind == StoreFileKind::Regular; }

  StoreFileKind kind = StoreFileKind::Absent;
};

// The resolved path of the file a link leads to (the path itself when it is none or is
// missing): SQLite keeps its journal files beside that file, never beside the link.
std::string ResolvedStorePath(const std::string& path);

// An empty file is an empty database; anything else must start with the SQLite header.
// Checked before SQLite opens the file, which could otherwise reset a journal lying beside it.
bool LooksLikeSqlite(const std::string& path);

// Renames the regular file at `path` (and its journal files) to the first free
// "<path>.corrupt-<n>", n from 1. Returns the new name, or empty when nothing was moved.
std::string SetStoreFileAside(const std::string& path);

}  // namespace engine
