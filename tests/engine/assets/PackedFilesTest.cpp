/*
 * Checks the reader of packed files, first with the real content pack against the folder on disk,
 * then with small packs built in memory. A pack is a plain run of records, each holding a path
 * length, the path, a byte count and the bytes, with no header or file count. Load has to succeed
 * before the listing, reading and folder queries are compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FileText.h"
#include "engine/assets/FolderFiles.h"
#include "engine/assets/PackedFiles.h"

using engine::PackedFiles;

namespace {

void AddFile(std::string& pack, const std::string& path, const std::string& bytes) {
  auto u32 = [&](std::size_t v) {
    // Lengths are four bytes, lowest first: the 9 characters of "/c/a.json" give 09 00 00 00.
    for (int i = 0; i < 4; ++i) pack.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  u32(path.size());
  pack += path;
  u32(bytes.size());
  pack += bytes;
}

}  // namespace

// The pack web/build/pack-data.js writes of the content folder holds every file the disk
// has, byte for byte, listed as the disk lists them.
TEST(PackedFilesTest, ThePackersContentPackReadsAsTheContentFolder) {
  std::string bytes;
  ASSERT_TRUE(engine::ReadFileText(SALVO_TEST_CONTENT_PACK, bytes));
  PackedFiles pack;
  ASSERT_TRUE(pack.Load(bytes));
  const std::vector<std::string> onDisk = engine::FilesUnder(SALVO_TEST_CONTENT_DIR, ".json");
  // An empty folder would let the loop below pass without checking a file, and front() further
  // down needs an entry.
  ASSERT_FALSE(onDisk.empty());
  EXPECT_EQ(pack.FilesUnder("/content", ".json"), onDisk);
  EXPECT_EQ(pack.FilesUnder("/content/", ".json"), onDisk);
  for (const std::string& file : onDisk) {
    std::string disk, packed;
    ASSERT_TRUE(engine::ReadFileText(std::string(SALVO_TEST_CONTENT_DIR) + "/" + file, disk));
    ASSERT_TRUE(pack.Read("/content/" + file, packed)) << file;
    EXPECT_EQ(packed, disk) << file;
  }
  EXPECT_TRUE(pack.IsFolder("/content"));
  // "/cont" begins the same text but doesn't end at a slash, so it names no folder.
  EXPECT_FALSE(pack.IsFolder("/cont"));
  EXPECT_FALSE(pack.IsFolder("/content/" + onDisk.front()));
}

TEST(PackedFilesTest, NamesMatchWholePathsAndExtensionsFollowAName) {
  std::string bytes;
  // Added out of order to show that listings are sorted. "/c/.json" is an extension without a name
  // and isn't listed, and "/cd/far.json" shares the letters "/c" but not the folder.
  AddFile(bytes, "/c/b/x.json", "{\"b\":1}");
  AddFile(bytes, "/c/a.json", "");
  AddFile(bytes, "/c/.json", "hidden");
  AddFile(bytes, "/c/notes.txt", "text");
  AddFile(bytes, "/cd/far.json", "{}");
  PackedFiles pack;
  ASSERT_TRUE(pack.Load(bytes));
  EXPECT_EQ(pack.FilesUnder("/c", ".json"), (std::vector<std::string>{"a.json", "b/x.json"}));
  EXPECT_TRUE(pack.FilesUnder("/c/a.json", ".json").empty());
  // Leftover text shows that Read replaces the string even when the file is empty.
  std::string out = "stale";
  EXPECT_TRUE(pack.Read("/c/a.json", out));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(pack.Read("/c/b/x.json", out));
  EXPECT_EQ(out, "{\"b\":1}");
  for (const char* missing : {"/c/b", "c/a.json", "/c/a.jso", "/c/a.json/"}) EXPECT_FALSE(pack.Read(missing, out)) << missing;
  EXPECT_TRUE(pack.IsFolder("/c/b"));
  EXPECT_FALSE(pack.IsFolder("/c/b/x"));
}

// A pack cut anywhere keeps the files wholly before the cut and says it was cut.
TEST(PackedFilesTest, APackCutShortKeepsTheWholeFilesBeforeTheCut) {
  std::string bytes;
  AddFile(bytes, "/p/one.json", "1111");
  const std::size_t firstEnds = bytes.size();
  AddFile(bytes, "/p/two.json", "2222");
  // Each record takes 4 + 11 + 4 + 4 = 23 bytes, so the cuts run from 1 to 45. Only a cut at 23
  // falls between records, and it can't be told from a complete pack of one file, so Load succeeds
  // there and fails elsewhere.
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    PackedFiles pack;
    EXPECT_EQ(pack.Load(bytes.substr(0, cut)), cut == firstEnds) << cut;
    const std::vector<std::string> kept = pack.FilesUnder("/p", ".json");
    // A failed Load still leaves the pack usable: from 23 bytes on, one.json is listed even while
    // two.json is incomplete.
    EXPECT_EQ(kept, cut >= firstEnds ? std::vector<std::string>{"one.json"} : std::vector<std::string>{}) << cut;
  }
}
