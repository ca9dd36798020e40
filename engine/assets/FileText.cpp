/*
 * Reads a whole file into a string, in chunks from disk or from the page's packed files.
 */
#include "engine/assets/FileText.h"

#include <cstdio>

#include "engine/assets/PackedFiles.h"

namespace engine {

bool ReadFileText(const std::string& path, std::string& out) {
  out.clear();
  const PackedFiles& packed = PackedFiles::Page();
  // When packed files exist, the disk is not tried, even if this read fails.
  if (!packed.Empty()) return packed.Read(path, out);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char chunk[16384];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, got);
  std::fclose(file);
  return true;
}

}  // namespace engine
