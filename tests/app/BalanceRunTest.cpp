/*
 * Runs the balance mode as a separate process over a shortened copy of the content, then reads
 * back the exit status, both output streams and the two report files. The checks build on each
 * other: the exit status gates the file reads, and the parsed level list gates the indexing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/JsonText.h"
#include "engine/assets/JsonValue.h"
#include "tests/app/SalvoProcess.h"

namespace {

using app_test::ReadFile;
using app_test::RunSalvo;
using app_test::TempPath;

// The shipped content with each sea cut to one level, so the whole catalogue is five
// quick levels.
std::string ShortCatalogue() {
  const std::filesystem::path folder = TempPath("balance_content");
  // The copy below has no overwrite option, so files left by an earlier run would make it throw.
  std::filesystem::remove_all(folder);
  std::filesystem::copy(SALVO_TEST_CONTENT_DIR, folder, std::filesystem::copy_options::recursive);
  const std::pair<const char*, const char*> seas[] = {{"SeaA", "\"Level_A1\", \"settings\": \"A1\""},
                                                      {"SeaB", "\"Level_B1\", \"settings\": \"A2\""}};
  for (const auto& [name, scene] : seas) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game process opens it.
    std::ofstream(folder / "Game" / "Levels" / (std::string(name) + ".json"))
        << "{\"type\": \"ConfigSceneCollection\", \"name\": \"" << name << "\", \"collectionName\": \"" << name
        << "\", \"scenes\": [{\"sceneName\": " << scene << "}]}\n";
  }
  return folder.string();
}

TEST(BalanceRunTest, PlaysEverySeedOnWorkersAndWritesTheReport) {
  const std::string out = TempPath("balance_out");
  // With the old folder gone, the report read below can only come from this run.
  std::filesystem::remove_all(out);
  app_test::SalvoRun run =
      RunSalvo("--balance --seeds 3 --jobs 2 --content " + ShortCatalogue() + " --out " + out, "balance");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("salvo: balance 3 of 3 runs done"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("level=5 scene=Level_B1 reached=3"), std::string::npos) << run.out;
  engine::JsonValue json;
  std::string error;
  ASSERT_TRUE(engine::ParseJson(ReadFile(out + "/balance.json"), json, error)) << error;
  EXPECT_EQ(json.Find("strategy")->Text(), "hunt");
  EXPECT_EQ(json.Find("seeds")->Integer(), 3);
  const engine::JsonValue& levels = *json.Find("levels");
  // Fatal on a mismatch, because the checks below index levels 1 and 2 directly.
  ASSERT_EQ(levels.Size(), 5u);
  for (std::size_t i = 0; i < levels.Size(); ++i) {
    // Three seeds reaching each level means no run stopped before the end of the catalogue.
    EXPECT_EQ(levels[i].Find("runsReached")->Integer(), 3) << i;
    EXPECT_GT(levels[i].Find("winRate")->Number(), 0.0) << i;
  }
  // The lessons teach buying and merging: the report sees both.
  EXPECT_GT(levels[1].Find("purchases")->Number(), 0.0);
  EXPECT_GT(levels[2].Find("merges")->Number(), 0.0);
  EXPECT_NE(ReadFile(out + "/index.html").find("<svg"), std::string::npos);
}

}  // namespace
