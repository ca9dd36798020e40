#pragma once
// PackedFiles: files held in memory, read in place of the file system's. The page fetches
// its packed content and fonts (salvo.data, written by web/build/pack-data.js) and hands the
// bytes to the program (Module.salvoPackedData); Page() copies them in on first use, so the
// browser build needs no file system. Outside the page (desktop, headless, the web build's
// tests) Page() is empty and callers read the disk.
//
// Pack layout, for each file in turn: the path's length in bytes (u32, little-endian), the
// path ('/'-separated, from the root: "/content/ships/Boat.json"), the size in bytes (u32,
// little-endian), the bytes.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PackedFiles {
 public:
  static constexpr const char* kCutShort = "Content: the packed data is cut short; the files after the cut are missing";

  // The page's pack; empty outside the browser page.
  static const PackedFiles& Page();

  // Takes a pack's bytes. A pack cut short keeps the whole files before the cut, writes
  // kCutShort and returns false.
  bool Load(std::string bytes);
  bool Empty() const { return entries_.empty(); }

  // The bytes of the file at `path`, false when the pack has none there.
  bool Read(std::string_view path, std::string& out) const;
  // The files below `root` whose names end in `extension` after at least one other character,
  // relative to `root` and sorted (as FilesUnder gives them from the disk).
  std::vector<std::string> FilesUnder(std::string_view root, std::string_view extension) const;
  // Whether some file lies below `path`.
  bool IsFolder(std::string_view path) const;

 private:
  struct Entry {
    std::string path;
    std::size_t at = 0;  // into bytes_
    std::size_t size = 0;
  };

  std::string bytes_;
  std::vector<Entry> entries_;  // sorted by path
};

}  // namespace engine
