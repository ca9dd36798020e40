// The data folder: resolution order and private folder creation (see DataFolder.h).
#include "engine/prefs/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A function-local static is built on first use, so an override can be set even while other files'
// statics are still being built. Empty means no override.
std::string& OverridePath() {
  static std::string path;
  return path;
}

// An empty path stays empty, because callers read it as "no folder"; a slash added here would turn
// it into the root.
std::string WithTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path;
}

// An unset, empty or relative variable counts as absent, as the base-directory rules ask.
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

// With XDG_DATA_HOME=/data this gives "/data/salvo/"; with it unset or relative and HOME=/home/u,
// "/home/u/.local/share/salvo/".
std::string FolderFromEnvironment() {
  std::string xdg = AbsoluteVariable("XDG_DATA_HOME");
  if (!xdg.empty()) return WithTrailingSlash(xdg) + "salvo/";
  std::string home = AbsoluteVariable("HOME");
  if (!home.empty()) return WithTrailingSlash(home) + ".local/share/salvo/";
  return {};
}

// stat follows symbolic links, so a link to a folder counts as one.
bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool DataFolder::CreateFolders(std::string_view path) {
  std::string full(path);
  if (full.empty()) return false;
  // Makes each prefix that ends before a slash, then the whole path: "/a/b/" tries "/a", "/a/b"
  // and "/a/b/", the last giving EEXIST. Starting at 1 skips a leading slash, whose empty prefix
  // would make mkdir fail.
  for (std::size_t i = 1; i <= full.size(); ++i) {
    if (i != full.size() && full[i] != '/') continue;
    std::string prefix = full.substr(0, i);
    // EEXIST covers a folder made by someone else in between; IsFolder below decides.
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return IsFolder(full);
}

std::string DataFolder::Resolve() {
  // The override is used as given: no "salvo/" is added, and a relative path is accepted, unlike
  // in the environment variables.
  std::string folder = OverridePath().empty() ? FolderFromEnvironment() : WithTrailingSlash(OverridePath());
  if (folder.empty()) {
    Log::Error("No data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
    return {};
  }
  if (!CreateFolders(folder)) {
    Log::Error("Data folder cannot be created: " + folder);
    return {};
  }
  return folder;
}

std::string DataFolder::FileIn(std::string_view name) {
  std::string folder = Resolve();
  if (folder.empty()) return {};
  return folder + std::string(name);
}

void DataFolder::SetOverride(std::string_view path) { OverridePath() = std::string(path); }

// The reference is to the shared string itself, so a later SetOverride changes what its holder
// sees.
const std::string& DataFolder::Override() { return OverridePath(); }

}  // namespace engine
