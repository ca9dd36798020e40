// Taps that skip: the auto-player with --skip-taps also taps the middle of the screen in
// every camera swing and every enemy volley in the air, through the platform input as a
// finger would. The game must take each as a skip and never as a mark: the run plays the
// same game as one without them (the same trace once the taps' own input lines, the frames
// and the times are left out), only sooner.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/SalvoProcess.h"

namespace {

using app_test::ReadFile;
using app_test::RunSalvo;
using app_test::SalvoRun;
using app_test::TempPath;

std::vector<nlohmann::json> Records(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line, nullptr, false));
  return out;
}

// The records without the pointer's lines, each without its frame and time.
std::vector<std::string> Game(const std::vector<nlohmann::json>& records) {
  std::vector<std::string> out;
  for (nlohmann::json r : records) {
    if (r.value("ev", "") == "ON_INPUT") continue;
    r.erase("f");
    r.erase("t");
    out.push_back(r.dump());
  }
  return out;
}

// Presses made while an enemy side's volley was in the air (from its launch to its turn's end).
int PressesDuringEnemyVolleys(const std::vector<nlohmann::json>& records) {
  int presses = 0;
  bool enemyVolley = false;
  for (const nlohmann::json& r : records) {
    const std::string ev = r.value("ev", "");
    if (ev == "launch") enemyVolley = r.value("side", 0) != 0;
    if (ev == "turn_ended" || ev == "ON_LEVEL_END" || ev == "level_loaded") enemyVolley = false;
    if (ev == "ON_INPUT" && enemyVolley && r["input"].value("state", 0) == 1) ++presses;
  }
  return presses;
}

struct Play {
  const char* options;
  const char* name;
};

TEST(SkipTapsTest, SkippedSwingsAndVolleysPlayTheSameGameSooner) {
  for (const Play& play : {Play{"--levels 6 --seed 1 --strategy random", "random1"},
                           Play{"--levels 6 --seed 2 --strategy random", "random2"},
                           Play{"--levels 12 --seed 4 --strategy hunt", "hunt4"}}) {
    SCOPED_TRACE(play.name);
    const std::string plain = TempPath(std::string(play.name) + "-plain.jsonl");
    const std::string skipped = TempPath(std::string(play.name) + "-skipped.jsonl");
    const std::string base = std::string("--headless --autoplay ") + play.options;
    SalvoRun without = RunSalvo(base + " --trace " + plain, play.name);
    SalvoRun with = RunSalvo(base + " --skip-taps --trace " + skipped, play.name);
    ASSERT_EQ(without.status, 0) << without.err;
    ASSERT_EQ(with.status, 0) << with.err;
    const std::vector<nlohmann::json> a = Records(plain);
    const std::vector<nlohmann::json> b = Records(skipped);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_GT(PressesDuringEnemyVolleys(b), 10);
    EXPECT_EQ(PressesDuringEnemyVolleys(a), 0);
    const std::vector<std::string> game = Game(a);
    const std::vector<std::string> gameSkipped = Game(b);
    ASSERT_EQ(game.size(), gameSkipped.size());
    for (std::size_t i = 0; i < game.size(); ++i) ASSERT_EQ(game[i], gameSkipped[i]) << "record " << i;
    EXPECT_LT(b.back()["f"].get<long long>(), a.back()["f"].get<long long>() * 9 / 10);
  }
}

}  // namespace
