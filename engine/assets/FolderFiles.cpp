/*
 * Lists the files of a folder tree by extension and answers small questions about paths.
 * FilesUnder and IsFolder ask the page's packed files first and touch the disk only when there are
 * none; on disk, a recursive walk gathers relative paths.
 */
#include "engine/assets/FolderFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/assets/PackedFiles.h"

namespace engine {

namespace {

bool HasExtension(std::string_view name, std::string_view extension) {
  return name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension;
}

// `folder` is the path to open, `relative` its path below the root ("" or ending in '/').
void Walk(const std::string& folder, const std::string& relative, std::string_view extension,
          std::vector<std::string>& out) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "/" + std::string(name);
    struct stat link;
    struct stat target;
    // lstat describes the entry itself and stat what it leads to; a link to nothing fails stat and
    // is skipped.
    if (lstat(path.c_str(), &link) != 0 || stat(path.c_str(), &target) != 0) continue;
    if (S_ISDIR(target.st_mode)) {
      // Not entering linked folders keeps a link to a parent folder from recursing without end.
      if (!S_ISLNK(link.st_mode)) Walk(path, relative + std::string(name) + "/", extension, out);
    } else if (S_ISREG(target.st_mode) && HasExtension(name, extension)) {
      out.push_back(relative + std::string(name));
    }
  }
  closedir(dir);
}

}  // namespace

std::vector<std::string> FilesUnder(const std::string& root, std::string_view extension) {
  const PackedFiles& packed = PackedFiles::Page();
  if (!packed.Empty()) return packed.FilesUnder(root, extension);
  std::vector<std::string> files;
  Walk(root, "", extension, files);
  // readdir gives no particular order, so sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string FileStem(std::string_view path) {
  // Without a '/', rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  std::string_view name = path.substr(path.rfind('/') + 1);
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(name);
  return std::string(name.substr(0, dot));
}

bool IsFolder(const std::string& path) {
  const PackedFiles& packed = PackedFiles::Page();
  if (!packed.Empty()) return packed.IsFolder(path);
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace engine
