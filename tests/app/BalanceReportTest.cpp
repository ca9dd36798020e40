/*
 * Checks the balance figures from the bottom up: the percentile rule, the parsing of attempt
 * lines, the totals over several runs, and the JSON and HTML made from them. Four tests share the
 * small set of runs built by Fixture, so changing one attempt there shifts the expected numbers in
 * several places. The last test writes real files under the system's temporary folder and removes
 * them again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/BalanceReport.h"
#include "app/BalanceStats.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/JsonValue.h"

namespace {

using salvo::AttemptRecord;
using salvo::BalanceFigures;
using salvo::RunRecord;

TEST(BalanceStatsTest, NearestRankPercentiles) {
  struct Case {
    std::vector<int> values;
    double percent;
    std::optional<int> expected;
  };
  // The expected value is the one at rank percent/100 times the count, rounded up, in sorted
  // order. For 90 over eleven values that is 9.9, so the 10th; over {1, 1, 1, 4} it is 3.6, so the
  // 4th, which is 4. The result is a member of the list, not an average of two, and an empty list
  // has none.
  const Case cases[] = {
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 50, 5},  // unsorted input
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 90, 9},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 90, 10},
      {{1, 1, 1, 4}, 50, 1},
      {{1, 1, 1, 4}, 90, 4},
      {{3}, 90, 3},
      {{}, 50, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(salvo::NearestRank(c.values, c.percent), c.expected) << c.percent;
}

TEST(BalanceStatsTest, ReadsTheAttemptLine) {
  std::optional<AttemptRecord> a = salvo::ParseAttemptLine(
      "attempt=7 level=12 scene=Level_A9 stages=2/2 result=won turns=31 shots=58 hits=9 coins=640 "
      "fleet=Boat3A$Boat1A coins_in=510 bought=1 merged=2 game_s=141.35 wall_ms=310");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->level, 12);
  EXPECT_EQ(a->scene, "Level_A9");
  EXPECT_TRUE(a->Won());
  EXPECT_EQ(a->turns, 31);
  EXPECT_EQ(a->shots, 58);
  EXPECT_EQ(a->hits, 9);
  EXPECT_EQ(a->coins, 640);
  EXPECT_EQ(a->arrivalCoins, 510);
  EXPECT_EQ(a->purchases, 1);
  EXPECT_EQ(a->merges, 2);
  EXPECT_DOUBLE_EQ(a->gameSeconds, 141.35);
  // The summary shares the output with the attempt lines, so the parser must turn it down. An
  // attempt line lacking its level is refused as a whole, not read with a default.
  EXPECT_FALSE(salvo::ParseAttemptLine("won 21 of 21 levels in 50 attempts (seed 1, strategy hunt)"));
  EXPECT_FALSE(salvo::ParseAttemptLine("attempt=1 scene=Level_A1 result=won"));  // no level
}

// Shots and hits depend only on the level, so their averages do not change with the number of
// attempts: level 2 gives 8 shots however often it is played.
AttemptRecord At(int level, const char* result, int arrivalCoins = 0, int purchases = 0) {
  AttemptRecord a;
  a.level = level;
  a.result = result;
  a.turns = 10;
  a.shots = 4 * level;
  a.hits = level;
  a.gameSeconds = 30.0;
  a.arrivalCoins = arrivalCoins;
  a.purchases = purchases;
  return a;
}

// Three runs over a lesson and a two-level sea: the second run loses level 2 three times
// and gives up; the third needs two tries at level 3.
BalanceFigures Fixture() {
  // Position in the catalogue gives the level number: Tutorial_1 is 1, Level_A1 is 2 and Level_A2
  // is 3.
  const std::vector<salvo::CatalogueLevel> catalogue = {
      {"Tutorial_1", "Tutorial"}, {"Level_A1", "SeaA"}, {"Level_A2", "SeaA"}};
  std::vector<RunRecord> runs(3);
  runs[0] = {1, {At(1, "won", 0), At(2, "lost", 20, 1), At(2, "won", 20), At(3, "won", 80)}, 0, ""};
  runs[1] = {2, {At(1, "won", 0), At(2, "lost", 20, 1), At(2, "lost", 20), At(2, "lost", 20)}, 1, "gave up"};
  runs[2] = {3, {At(1, "won", 0), At(2, "won", 50), At(3, "lost", 90, 1), At(3, "won", 90)}, 0, ""};
  return salvo::Aggregate(catalogue, runs, "hunt");
}

TEST(BalanceStatsTest, AggregatesPerLevelAndCollection) {
  const BalanceFigures f = Fixture();
  ASSERT_EQ(f.levels.size(), 3u);
  EXPECT_EQ(f.runsCompleted, 2);
  const salvo::LevelFigures& second = f.levels[1];
  EXPECT_EQ(second.runsReached, 3);
  EXPECT_EQ(second.runsWon, 2);
  EXPECT_EQ(second.attempts, 6);
  // Attempts are pooled over the runs: two, three and one make six, of which two were won.
  EXPECT_DOUBLE_EQ(second.winRate, 2.0 / 6.0);
  EXPECT_EQ(second.attemptsMedian, 2);               // {1, 2, never}
  EXPECT_EQ(second.attemptsP90, std::nullopt);       // the run that never won it
  EXPECT_DOUBLE_EQ(second.arrivalCoins, 30.0);       // first arrivals 20, 20, 50
  // Two purchases were made at this level, spread over the three runs that reached it.
  EXPECT_DOUBLE_EQ(second.purchases, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(second.shots, 8.0);
  const salvo::LevelFigures& third = f.levels[2];
  EXPECT_EQ(third.runsReached, 2);
  EXPECT_DOUBLE_EQ(third.winRate, 2.0 / 3.0);
  EXPECT_EQ(third.attemptsMedian, 1);
  // Only runs 1 and 3 got here, needing one and two attempts. The 50th percentile takes rank 1 and
  // the 90th takes rank 1.8 rounded up, hence 1 and 2.
  EXPECT_EQ(third.attemptsP90, 2);
  EXPECT_DOUBLE_EQ(third.arrivalCoins, 85.0);
  ASSERT_EQ(f.collections.size(), 2u);
  EXPECT_EQ(f.collections[0].name, "Tutorial");
  EXPECT_EQ(f.collections[0].runsCompleted, 3);
  EXPECT_EQ(f.collections[1].name, "SeaA");
  EXPECT_EQ(f.collections[1].levels, 2);
  EXPECT_EQ(f.collections[1].runsCompleted, 2);
  // The mean is taken over the levels' own rates, giving 0.5. Pooling the attempts would give 4 of
  // 9, so a level with many retries does not weigh more.
  EXPECT_DOUBLE_EQ(f.collections[1].meanWinRate, (2.0 / 6.0 + 2.0 / 3.0) / 2.0);
}

TEST(BalanceReportTest, JsonHoldsTheFigures) {
  engine::JsonValue json;
  std::string error;
  ASSERT_TRUE(engine::ParseJson(salvo::BalanceJson(Fixture(), {4, 12.0}), json, error)) << error;
  EXPECT_EQ(json.Find("strategy")->Text(), "hunt");
  EXPECT_EQ(json.Find("seeds")->Integer(), 3);
  EXPECT_EQ(json.Find("jobs")->Integer(), 4);
  const engine::JsonValue& second = (*json.Find("levels"))[1];
  EXPECT_EQ(second.Find("scene")->Text(), "Level_A1");
  // The JSON carries rates rounded to four places, so 2/6 must read back as exactly 0.3333.
  EXPECT_DOUBLE_EQ(second.Find("winRate")->Number(), 0.3333);
  EXPECT_EQ(second.Find("attemptsMedian")->Integer(), 2);
  // A percentile that falls on a run without a win is written as null, which keeps it distinct
  // from any number of attempts.
  EXPECT_TRUE(second.Find("attemptsP90")->IsNull());
  EXPECT_EQ((*json.Find("collections"))[1].Find("runsCompleted")->Integer(), 2);
}

TEST(BalanceReportTest, PageIsSelfContainedAndFlagsMissedTargets) {
  const std::string page = salvo::BalanceHtml(Fixture(), {4, 12.0});
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<svg"), std::string::npos);
  EXPECT_NE(page.find("Level_A2"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"bad\">33.3%</td>"), std::string::npos);  // under 35%
  EXPECT_NE(page.find("<td class=\"bad\">never</td>"), std::string::npos);  // p90 never won
  // Nothing is loaded from elsewhere: the page opens offline from the file.
  for (const char* outside : {"src=", "href=", "@import", "url("}) EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

TEST(BalanceReportTest, WritesBothFilesIntoANewFolder) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "salvo_balance_test" / "a" / "b";
  // Clears the whole tree first, so the call below has to create all three nested folders itself.
  std::filesystem::remove_all(folder.parent_path().parent_path());
  // An empty string means success; any other text is the error.
  EXPECT_EQ(salvo::WriteBalanceReport(folder.string(), Fixture(), {1, 1.0}), "");
  EXPECT_GT(std::filesystem::file_size(folder / "index.html"), 1000u);
  EXPECT_GT(std::filesystem::file_size(folder / "balance.json"), 100u);
  // A file where the folder should be is reported, not written through.
  const std::filesystem::path blocked = folder / "index.html" / "x";
  EXPECT_NE(salvo::WriteBalanceReport(blocked.string(), Fixture(), {1, 1.0}), "");
  std::filesystem::remove_all(folder.parent_path().parent_path());
}

}  // namespace
