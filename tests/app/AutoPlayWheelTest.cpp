#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/assets/JsonText.h"
#include "engine/assets/JsonValue.h"
#include "tests/app/SalvoProcess.h"

namespace {

using app_test::ReadFile;
using app_test::RunSalvo;
using app_test::TempPath;

engine::JsonValue Parsed(const std::string& text) {
  engine::JsonValue value;
  std::string error;
  EXPECT_TRUE(engine::ParseJson(text, value, error)) << error << ": " << text;
  return value;
}

// The authored reward of the level a scene plays ("Tutorial_2" plays T2, "Level_A4" A4).
int RewardOf(const std::string& scene) {
  const std::size_t cut = scene.find('_');
  const std::string name = scene.starts_with("Tutorial_") ? "T" + scene.substr(cut + 1) : scene.substr(cut + 1);
  const engine::JsonValue level =
      Parsed(ReadFile(std::string(SALVO_TEST_CONTENT_DIR) + "/Game/Levels/" + name + ".json"));
  return static_cast<int>(level.Find("reward")->Integer());
}

// The multipliers the wheel paid in a traced run: after a won level's bonus press, the next
// change of the coin balance over the level's reward.
std::multiset<int> WheelMultipliers(const std::string& trace) {
  std::multiset<int> paid;
  std::istringstream lines(trace);
  std::string scene;
  long long coins = 0;
  bool won = false, spun = false;
  for (std::string line; std::getline(lines, line);) {
    const engine::JsonValue e = Parsed(line);
    const std::string ev = e.Find("ev")->Text();
    if (ev == "level_loaded") scene = e.Find("scene")->Text();
    if (ev == "ON_LEVEL_END") won = e.Find("value")->Boolean(), spun = false;
    if (ev == "ON_CALL_REWARD" && won) spun = true;
    if (ev == "prefs" && e.Find("key")->Text() == "CURRENCY") {
      const long long now = e.Find("value")->Integer();
      if (won && spun) paid.insert(static_cast<int>((now - coins) / RewardOf(scene)));
      won = spun = false;
      coins = now;
    }
  }
  return paid;
}

// The player presses the wheel's bonus at a moment of its own draw, so over a few runs the
// arrow stops in every zone (a press at one fixed moment always found the same one).
TEST(AutoPlayWheelTest, BonusPressesStopTheArrowInEveryZone) {
  std::multiset<int> paid;
  for (int seed = 1; seed <= 6; ++seed) {
    const std::string trace = TempPath("wheel" + std::to_string(seed) + ".jsonl");
    app_test::SalvoRun run = RunSalvo("--headless --autoplay --levels 8 --strategy hunt --seed " +
                                          std::to_string(seed) + " --trace " + trace,
                                      "wheel");
    ASSERT_EQ(run.status, 0) << run.err;
    paid.merge(WheelMultipliers(ReadFile(trace)));
  }
  for (int zone : {2, 3, 5}) EXPECT_GT(paid.count(zone), 0u) << "no stop paid x" << zone;
  EXPECT_EQ(paid.count(1), 0u);  // every spin stopped inside a zone and the advertisement paid
}

}  // namespace
