/*
 * Parses a pack held in one string into an index of paths, offsets and sizes, and answers lookups
 * from it. Load walks the records and sorts the index; Read searches it and copies bytes out of
 * the string, while FilesUnder and IsFolder scan the paths by prefix. Page() fills one shared
 * instance on first use.
 */
#include "engine/assets/PackedFiles.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's ArrayBuffer goes once it is copied in: the program keeps the only copy.
EM_JS(int, salvo_packed_size, (), {
  return Module['salvoPackedData'] ? Module['salvoPackedData'].byteLength : 0;
});

EM_JS(void, salvo_packed_take, (char* to), {
  HEAPU8.set(new Uint8Array(Module['salvoPackedData']), to);
  Module['salvoPackedData'] = null;
});
#endif

namespace engine {

namespace {

// Builds the value from the highest byte down, so 02 01 00 00 gives 258. `at` must not lie past
// the end, or the unsigned subtraction wraps; on failure it stays put.
bool ReadU32(const std::string& bytes, std::size_t& at, std::size_t& value) {
  if (bytes.size() - at < 4) return false;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  at += 4;
  value = v;
  return true;
}

// `path` below `root` (given without its trailing '/'), with what follows the root's '/'.
bool Below(std::string_view path, std::string_view root, std::string_view& rest) {
  while (!root.empty() && root.back() == '/') root.remove_suffix(1);
  // The '/' check keeps "/content2/a" out of "/content", and the size check rejects the folder's
  // own path. A root of "/" has become empty here and matches every longer path that starts with
  // '/'.
  if (path.size() <= root.size() + 1 || path.substr(0, root.size()) != root || path[root.size()] != '/') return false;
  rest = path.substr(root.size() + 1);
  return true;
}

}  // namespace

const PackedFiles& PackedFiles::Page() {
  static const PackedFiles page = [] {
    PackedFiles files;
#ifdef __EMSCRIPTEN__
    const int size = salvo_packed_size();
    if (size > 0) {
      std::string bytes(static_cast<std::size_t>(size), '\0');
      // The size had to be asked for first: this call drops the page's buffer.
      salvo_packed_take(bytes.data());
      files.Load(std::move(bytes));
    }
#endif
    return files;
  }();
  return page;
}

bool PackedFiles::Load(std::string bytes) {
  bytes_ = std::move(bytes);
  entries_.clear();
  std::size_t at = 0;
  bool whole = true;
  while (at < bytes_.size()) {
    std::size_t pathSize = 0, size = 0;
    // Comparing with the bytes left, not adding to `at`, keeps a huge length from overflowing a
    // 32-bit size_t.
    if (!ReadU32(bytes_, at, pathSize) || bytes_.size() - at < pathSize) {
      whole = false;
      break;
    }
    Entry entry{bytes_.substr(at, pathSize), 0, 0};
    at += pathSize;
    if (!ReadU32(bytes_, at, size) || bytes_.size() - at < size) {
      whole = false;
      break;
    }
    entry.at = at;
    entry.size = size;
    at += size;
    entries_.push_back(std::move(entry));
  }
  // Read's binary search needs this order, also after a cut.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
  if (!whole) Log::Error(kCutShort);
  return whole;
}

bool PackedFiles::Read(std::string_view path, std::string& out) const {
  auto found = std::lower_bound(entries_.begin(), entries_.end(), path, [](const Entry& e, std::string_view p) { return e.path < p; });
  if (found == entries_.end() || found->path != path) return false;
  out.assign(bytes_, found->at, found->size);
  return true;
}

std::vector<std::string> PackedFiles::FilesUnder(std::string_view root, std::string_view extension) const {
  std::vector<std::string> files;
  for (const Entry& entry : entries_) {
    std::string_view rest;
    if (!Below(entry.path, root, rest)) continue;
    // Without a '/', rfind gives npos and the + 1 wraps to 0, so the whole of `rest` is the name.
    std::string_view name = rest.substr(rest.rfind('/') + 1);
    if (name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension) files.emplace_back(rest);
  }
  return files;  // sorted with the entries
}

bool PackedFiles::IsFolder(std::string_view path) const {
  std::string_view rest;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return Below(e.path, path, rest); });
}

}  // namespace engine
