/*
 * Checks the coin balance held by MonetizationSettings, the label that shows it, and the
 * validation of the reward wheel. Balances are changed through Transaction or directly through the
 * preference, then compared with the "CURRENCY" key in the memory store, which works without a
 * frame in between because MetaFixture asks for instant saving. The label test follows the value's
 * change event from the first display to the widget's destruction. The wheel test replaces the
 * settings file and reads the problems that Validate returns.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"

#include "game/meta/UICurrency.h"
#include "tests/game/meta/MetaFixture.h"

namespace meta_test {
namespace {

class CurrencyTest : public MetaFixture {
 protected:
  static MonetizationSettings& Coins() {
    MonetizationSettings* settings = MonetizationSettings::Instance();
    EXPECT_NE(settings, nullptr);
    return *settings;
  }
};

TEST_F(CurrencyTest, AFreshBalanceIsZeroAndTheAuthoredRateIsRead) {
  EXPECT_EQ(Coins().Currency(), 0);
  // The default of -1 tells a stored zero from a missing key, so this also shows that reading the
  // balance has written it.
  EXPECT_EQ(store->GetInt("CURRENCY", -1), 0);
  EXPECT_EQ(Coins().CurrencyPerHealth(), 3);
}

struct TransactionCase {
  int balance;
  int value;
  bool paid;
  int after;
};

TEST_F(CurrencyTest, TransactionPaysOnlyWhatTheBalanceCoversAndAlwaysCredits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // A debit is paid down to exactly zero (100 - 100), but 50 - 100 is refused and leaves 50. A
  // value of zero counts as paid even on an empty balance. The smallest int has no positive
  // counterpart, so code that negated it to compare with the balance would overflow; it must
  // simply be refused.
  const TransactionCase cases[] = {
      {120, -100, true, 20},  {50, -100, false, 50},    {100, -100, true, 0},
      {0, 30, true, 30},      {7, 0, true, 7},          {0, 0, true, 0},
      {kMax - 1, 5, true, kMax},  // a credit stops at the largest balance
      {5, std::numeric_limits<int>::min(), false, 5},
  };
  for (const TransactionCase& c : cases) {
    // Set through the preference and not by a transaction, so no row depends on the outcome of the
    // one before.
    Coins().CurrencyPrefs()->SetValue(c.balance);
    SCOPED_TRACE(std::to_string(c.balance) + " " + std::to_string(c.value));
    EXPECT_EQ(Coins().Transaction(c.value), c.paid);
    EXPECT_EQ(Coins().Currency(), c.after);
    EXPECT_EQ(store->GetInt("CURRENCY", -1), c.after);
  }
}

TEST_F(CurrencyTest, TheLabelShowsTheBalanceAndFollowsItUntilDestroyed) {
  // Stored before this test touches the settings, so the label has to pick up an existing balance
  // and not just later changes.
  store->SetInt("CURRENCY", 42);
  engine::Text* label = engine::SceneObject::Create("Label")->AddComponent<engine::Text>();
  engine::SceneObject* widget = engine::SceneObject::Create("Coins");
  {
    // The label can be assigned only after AddComponent has returned, so the batch spans both
    // steps; the text is expected as soon as its scope closes.
    engine::LifecycleBatch batch;
    widget->AddComponent<UICurrency>()->label = label;
  }
  EXPECT_EQ(label->text, "42");
  EXPECT_TRUE(Coins().Transaction(8));
  EXPECT_EQ(label->text, "50");
  EXPECT_FALSE(Coins().Transaction(-100));
  EXPECT_EQ(label->text, "50");
  EXPECT_TRUE(Coins().Transaction(-50));
  EXPECT_EQ(label->text, "0");

  engine::SceneObject::Destroy(widget);
  // Gives the destruction a frame to take effect before the balance changes again.
  Frames(1);
  EXPECT_TRUE(Coins().Transaction(3));
  EXPECT_EQ(label->text, "0");
  // A handler left behind would refer to a widget that is gone.
  EXPECT_TRUE(Coins().CurrencyPrefs()->OnValueChanged.Empty());
}

// The wheel's zones must hold every angle the arrow can stop at; the first uncovered angle is
// named, with the file and path.
TEST_F(CurrencyTest, AWheelWhoseZonesLeaveAGapInTheSwingIsRefused) {
  engine::AssetTypes::Register<MonetizationSettings>();
  struct Case {
    const char* wheel;
    const char* problem;  // empty: valid
  };
  // Zone ends belong to their zone, so with zones ending at -1 and 50 the angles reported are -0.5
  // and 50.5. In the last row 180 to 200 is uncovered as well, but the range itself is out of
  // bounds and that is the one problem named.
  const Case cases[] = {
      {R"({"range": [-20, 20], "zones": [{"from": -20, "to": 0, "multiplier": 2}, {"from": 0, "to": 20, "multiplier": 3}]})", ""},
      {R"({"range": [-20, 20], "zones": [{"from": -20, "to": -1, "multiplier": 2}, {"from": 1, "to": 20, "multiplier": 3}]})",
       "Game/MonetizationSettings.json: /rewardWheel/zones: the zones must cover the whole swing; no zone holds -0.5 degrees"},
      {R"({"range": [10, 60], "zones": [{"from": 10, "to": 50, "multiplier": 2}]})",
       "Game/MonetizationSettings.json: /rewardWheel/zones: the zones must cover the whole swing; no zone holds 50.5 degrees"},
      {R"({"range": [0, 200], "zones": [{"from": 0, "to": 180, "multiplier": 2}]})",
       "Game/MonetizationSettings.json: /rewardWheel/range: the swing's ends are angles within -180..180 degrees"},
  };
  for (const Case& c : cases) {
    // Uses the path of the fixture's settings file, so the wheel under test takes that file's
    // place.
    engine::AssetDatabase::AddFile("Game/MonetizationSettings.json",
                                   std::string(R"({"type": "MonetizationSettings", "name": "MonetizationSettings", "rewardWheel": )") +
                                       c.wheel + "}");
    std::vector<std::string> problems;
    const engine::ContentProblems found = engine::AssetDatabase::Validate();
    for (const std::string& line : found.Lines()) {
      // Keeps the lines that begin with this path; problems in other files do not matter here.
      if (line.rfind("Game/MonetizationSettings.json", 0) == 0) problems.push_back(line);
    }
    SCOPED_TRACE(c.wheel);
    EXPECT_EQ(problems, c.problem[0] ? std::vector<std::string>{c.problem} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace meta_test
