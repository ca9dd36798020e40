// The file-system side of the SQLite store: what lies at its path, the header test, setting
// a damaged file aside (see StoreFile.h).
#include "engine/prefs/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr int kMaximumSetAsideNumber = 100000;

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Opening is the only sure test: mode bits say nothing about a privileged user, access lists
// or a read-only mount.
bool CanRead(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno != EACCES && errno != EPERM;
  ::close(fd);
  return true;
}

StoreFileKind KindOfMissing(int error) {
  switch (error) {
    case ENOENT: return StoreFileKind::Absent;
    case ENOTDIR: return StoreFileKind::InsideAFile;
    case ELOOP: return StoreFileKind::DanglingLink;
    case ENAMETOOLONG: return StoreFileKind::NameTooLong;
    default: return StoreFileKind::Unreadable;  // EACCES and the rarer refusals
  }
}

StoreFileKind KindOfTarget(const std::string& path, const struct stat& info, bool throughLink) {
  if (S_ISDIR(info.st_mode)) return StoreFileKind::Folder;
  if (!S_ISREG(info.st_mode)) return StoreFileKind::Special;
  if (!CanRead(path)) return StoreFileKind::Unreadable;
  return throughLink ? StoreFileKind::LinkToRegular : StoreFileKind::Regular;
}

StoreFileKind KindOfLink(const std::string& path) {
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0) return KindOfTarget(path, target, true);
  if (errno == ENAMETOOLONG) return StoreFileKind::NameTooLong;
  return errno == EACCES ? StoreFileKind::Unreadable : StoreFileKind::DanglingLink;
}

// SQLite opens the absolute form of a relative path.
std::size_t AbsoluteLength(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path.size();
  char here[4096];
  return (::getcwd(here, sizeof here) ? std::strlen(here) + 1 : 0) + path.size();
}

}  // namespace

StoreFile StoreFile::Inspect(const std::string& path) {
  if (AbsoluteLength(path) > kLongestStorePath || AbsoluteLength(ResolvedStorePath(path)) > kLongestStorePath) {
    return {StoreFileKind::NameTooLong};
  }
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {KindOfMissing(errno)};
  if (S_ISLNK(info.st_mode)) return {KindOfLink(path)};
  return {KindOfTarget(path, info, false)};
}

std::string StoreFile::Problem() const {
  switch (kind) {
    case StoreFileKind::Folder: return "is a folder, not a file";
    case StoreFileKind::DanglingLink: return "is a link to nothing";
    case StoreFileKind::Special: return "is not a regular file (a device, a pipe or a socket)";
    case StoreFileKind::InsideAFile: return "lies inside a file, not a folder";
    case StoreFileKind::NameTooLong: return "cannot be used: file name too long";
    default: return {};
  }
}

std::string ResolvedStorePath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

bool LooksLikeSqlite(const std::string& path) {
  static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return true;  // SQLite reports why it cannot be opened
  char start[sizeof kHeader] = {};
  std::size_t read = std::fread(start, 1, sizeof start, file);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return true;
  return read == 0 || (read == sizeof start && std::memcmp(start, kHeader, sizeof start) == 0);
}

std::string SetStoreFileAside(const std::string& path) {
  static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
  if (!StoreFile::Inspect(path).CanBeSetAside()) return {};
  std::string aside;
  for (int n = 1; n <= kMaximumSetAsideNumber && aside.empty(); ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    if (!Exists(candidate)) aside = candidate;
  }
  if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) return {};
  // A journal left beside a fresh file would be replayed into it: it goes with its file.
  for (const char* suffix : kCompanions) {
    std::string from = path + suffix;
    if (IsRegularFile(from) && std::rename(from.c_str(), (aside + suffix).c_str()) != 0) return {};
  }
  return aside;
}

}  // namespace engine
