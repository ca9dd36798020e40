#pragma once
// The files of a folder tree, through the C library's directory calls (the web build packs
// no path library for this one walk); in the browser page, the page's packed files
// (PackedFiles) instead.
//
// Paths come back relative to the root, '/' separated, sorted. Links are followed to files
// and not to folders (a linked folder is not entered); folders that cannot be read are
// skipped. A name counts as having the extension when it ends with it after at least one
// other character (".json" alone is a hidden file without one).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Empty when `root` is no folder.
std::vector<std::string> FilesUnder(const std::string& root, std::string_view extension);

// Whether `path` names a folder (through links).
bool IsFolder(const std::string& path);

// The file name of a '/' separated path without its last extension ("ships/Boat.json" ->
// "Boat", "a/.hidden" -> ".hidden").
std::string FileStem(std::string_view path);

}  // namespace engine
