/*
 * Builds a small folder tree on disk and checks which files the listing returns for an extension,
 * in what order and under what names, then checks how a file's stem is cut from its path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/assets/FolderFiles.h"
#include "tests/engine/prefs/TempFolder.h"

using engine::FilesUnder;

TEST(FolderFilesTest, ListsTheTreesFilesOfTheExtensionSortedAndRelative) {
  salvo_test::TempFolder root;
  ASSERT_FALSE(root.Path().empty());
  for (const char* folder : {"b", "b/deep", "a", "elsewhere"}) ASSERT_EQ(::mkdir(root.File(folder).c_str(), 0755), 0);
  // a/.json is left out of the result: a name that is nothing but the extension does not count.
  for (const char* file : {"top.json", "b/deep/x.json", "a/one.json", "a/notes.txt", "a/.json", "elsewhere/far.json"}) {
    salvo_test::WriteWholeFile(root.File(file), "{}");
  }
  // A linked file is listed; a linked folder is not entered.
  ASSERT_EQ(::symlink(root.File("top.json").c_str(), root.File("a/link.json").c_str()), 0);
  // Entering this link would list far.json a second time, as b/linked/far.json.
  ASSERT_EQ(::symlink(root.File("elsewhere").c_str(), root.File("b/linked").c_str()), 0);

  std::vector<std::string> expected = {"a/link.json", "a/one.json", "b/deep/x.json", "elsewhere/far.json", "top.json"};
  EXPECT_EQ(FilesUnder(root.Path(), ".json"), expected);
  EXPECT_EQ(FilesUnder(root.File("a"), ".txt"), std::vector<std::string>{"notes.txt"});
  EXPECT_TRUE(FilesUnder(root.File("missing"), ".json").empty());
  EXPECT_TRUE(FilesUnder(root.File("top.json"), ".json").empty());
}

TEST(FolderFilesTest, StemIsTheNameWithoutItsLastExtension) {
  // Only the last extension goes, so b.c.json gives b.c, and a leading dot does not start one.
  const std::pair<const char*, const char*> cases[] = {
      {"ships/Boat.json", "Boat"}, {"Boat.json", "Boat"}, {"a/b.c.json", "b.c"}, {"a/.hidden", ".hidden"}, {"a/plain", "plain"},
  };
  for (const auto& [path, stem] : cases) EXPECT_EQ(engine::FileStem(path), stem) << path;
}
