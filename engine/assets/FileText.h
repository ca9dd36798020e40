#pragma once
// Whole-file reading over C stdio, so that reading content pulls no stream library into the
// web build; in the browser page, from the page's packed files (PackedFiles) instead.

#include <string>

namespace engine {

// Replaces `out` with the file's bytes. False when the file cannot be opened (`out` is then
// empty); a file that opens but cannot be read reads as empty.
bool ReadFileText(const std::string& path, std::string& out);

}  // namespace engine
