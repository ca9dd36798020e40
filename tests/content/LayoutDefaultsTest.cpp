// The layout records' built-in values (used when the content has no such file) are the
// shipped files' values: a change to one of them that misses the other fails here.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "game/scenes/BattleSpeedButtonLayout.h"
#include "game/scenes/CellLayout.h"
#include "game/scenes/FleetShopLayout.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/SettingsPanelLayout.h"
#include "game/scenes/WeatherLayout.h"
#include "tests/support/EngineTest.h"

namespace {

// Compares each layout record read from the shipped content with a default-constructed one, member
// by member. Shipped registers the record's type and looks it up, the test stops if nothing is
// found, and EXPECT_SAME then reports every member that differs without ending the test. The lists
// are written by hand, so a member added to a layout is compared only once it is added to its test
// as well. For widgets the Difference helpers spell out which fields disagree.
class LayoutDefaultsTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set after the base set-up and before a test calls Shipped, whose lookup reads from this
    // directory.
    engine::AssetDatabase::SetContentRoot(SALVO_TEST_CONTENT_DIR);
  }
  void TearDown() override {
    // Shipped registers types in a table shared by the whole program, so they are cleared before
    // the next test registers its own.
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }

  template <class T>
  static const T* Shipped() {
    // The type has to be registered before the lookup. The result is null when the content has no
    // such record; the built-in values are not put in its place, so a missing file cannot pass as
    // an equal one. The pointer is only borrowed, and the tests do not delete it.
    engine::AssetTypes::Register<T>();
    return engine::AssetDatabase::Find<T>(T::AssetName);
  }
};

// These texts only explain a failure, and equality itself is decided by the members' own
// comparison. std::to_string prints six decimals, so 0.5 appears as 0.500000.
std::string Text(engine::Vector2 v) { return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]"; }
std::string Text(engine::Color c) {
  return "[" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + "]";
}

// The fields of a widget that differ, "" when none: what a failure shows.
std::string WidgetDifference(const WidgetLayout& shipped, const WidgetLayout& builtIn) {
  std::string out;
  // Appends a note only when the two texts differ. A font "A" in the file against a built-in "B"
  // adds " font: file A, built in B;", and several differing fields follow one another in the same
  // string.
  auto field = [&out](const char* name, const std::string& a, const std::string& b) {
    if (a != b) out += std::string(" ") + name + ": file " + a + ", built in " + b + ";";
  };
  field("anchor", Text(shipped.anchor), Text(builtIn.anchor));
  field("position", Text(shipped.position), Text(builtIn.position));
  field("size", Text(shipped.size), Text(builtIn.size));
  field("color", Text(shipped.color), Text(builtIn.color));
  field("look", shipped.look, builtIn.look);
  field("text", shipped.text, builtIn.text);
  field("fontSize", std::to_string(shipped.fontSize), std::to_string(builtIn.fontSize));
  field("font", shipped.font, builtIn.font);
  field("textColor", Text(shipped.textColor), Text(builtIn.textColor));
  field("textOutline", std::to_string(shipped.textOutline), std::to_string(builtIn.textOutline));
  field("textOutlineColor", Text(shipped.textOutlineColor), Text(builtIn.textOutlineColor));
  field("fillColor", Text(shipped.fillColor), Text(builtIn.fillColor));
  return out;
}

// The fallback for members without a detailed comparison, such as numbers, colours or groups of
// widgets: the failure then gives just the member's name.
template <class T>
std::string Difference(const T&, const T&) {
  return "";
}
// A plain function is preferred over the template when both match exactly, so WidgetLayout members
// get the detailed text. A type derived from WidgetLayout would match the template better and get
// the empty one.
std::string Difference(const WidgetLayout& a, const WidgetLayout& b) { return WidgetDifference(a, b); }

// Relies on locals named shipped, a pointer, and builtIn, a value, so each test must declare both
// under these names. The member's type needs an equality operator. The macro ends without a
// semicolon, which lets a caller stream more text after it.
#define EXPECT_SAME(member)                                                                 \
  EXPECT_TRUE(shipped->member == builtIn.member) << #member " differs from the shipped file" \
                                                 << Difference(shipped->member, builtIn.member)

TEST_F(LayoutDefaultsTest, LevelLayout) {
  const LevelLayout* shipped = Shipped<LevelLayout>();
  // Fatal, because each comparison below reads through the pointer. The other tests guard their
  // record in the same way.
  ASSERT_NE(shipped, nullptr);
  // Default construction yields the values written in the record's own type, untouched by any
  // file.
  const LevelLayout builtIn;
  EXPECT_SAME(seaCenter);
  EXPECT_SAME(seaSize);
  EXPECT_SAME(dragPlaneHeight);
  EXPECT_SAME(overviewShot);
  EXPECT_SAME(ownFieldShot);
  EXPECT_SAME(enemyFieldShot);
  EXPECT_SAME(enemyShotOverField);
  EXPECT_SAME(blendTime);
  EXPECT_SAME(referenceResolution);
  EXPECT_SAME(widthToHeight);
  EXPECT_SAME(aimMinCellCssPixels);
  EXPECT_SAME(aimTopBars);
  EXPECT_SAME(aimBottomBars);
  EXPECT_SAME(skybox);
  EXPECT_SAME(islandParts);
  EXPECT_SAME(characterSpot);
  EXPECT_SAME(captainParts);
  EXPECT_SAME(captainBoredDelay);
  EXPECT_SAME(hitEffect);
  EXPECT_SAME(missEffect);
  EXPECT_SAME(sinkEffect);
  EXPECT_SAME(fireEffect);
  EXPECT_SAME(trailEffect);
  EXPECT_SAME(cannonBallSize);
  EXPECT_SAME(cannonBallArcHeight);
}

TEST_F(LayoutDefaultsTest, LevelScreensLayout) {
  const LevelScreensLayout* shipped = Shipped<LevelScreensLayout>();
  ASSERT_NE(shipped, nullptr);
  const LevelScreensLayout builtIn;
  EXPECT_SAME(referenceResolution);
  EXPECT_SAME(matchWidthOrHeight);
  EXPECT_SAME(coins);
  EXPECT_SAME(levelNumber);
  EXPECT_SAME(enemyHealth);
  EXPECT_SAME(ownHealth);
  EXPECT_SAME(stagesBar);
  EXPECT_SAME(shipsBars);
  EXPECT_SAME(fightButton);
  EXPECT_SAME(buyButton);
  EXPECT_SAME(adMark);
  EXPECT_SAME(shotCounter);
  EXPECT_SAME(panHint);
  EXPECT_SAME(startButton);
  EXPECT_SAME(tutorial);
  EXPECT_SAME(levelEnd);
  EXPECT_SAME(coinToss);
  EXPECT_SAME(shipHealth);
  EXPECT_SAME(challenge);
}

TEST_F(LayoutDefaultsTest, CellLayout) {
  const CellLayout* shipped = Shipped<CellLayout>();
  ASSERT_NE(shipped, nullptr);
  const CellLayout builtIn;
  EXPECT_SAME(tileSize);
  EXPECT_SAME(tileColor);
  EXPECT_SAME(targetedColor);
  EXPECT_SAME(fog);
  EXPECT_SAME(fogGap);
  EXPECT_SAME(target);
  EXPECT_SAME(revealedGap);
  EXPECT_SAME(miss);
  EXPECT_SAME(hit);
}

TEST_F(LayoutDefaultsTest, SettingsPanelLayout) {
  const SettingsPanelLayout* shipped = Shipped<SettingsPanelLayout>();
  ASSERT_NE(shipped, nullptr);
  const SettingsPanelLayout builtIn;
  EXPECT_SAME(openButton);
  EXPECT_SAME(shade);
  EXPECT_SAME(panel);
  EXPECT_SAME(title);
  EXPECT_SAME(sound);
  EXPECT_SAME(music);
  EXPECT_SAME(vibration);
  EXPECT_SAME(speed);
  EXPECT_SAME(resume);
  EXPECT_SAME(quit);
}

TEST_F(LayoutDefaultsTest, WeatherLayout) {
  const WeatherLayout* shipped = Shipped<WeatherLayout>();
  ASSERT_NE(shipped, nullptr);
  const WeatherLayout builtIn;
  // The counts must agree before the loop, which takes its range from the built-in kinds and would
  // read past the end of a shorter shipped list. It also catches extra kinds in the file, which
  // the loop would not visit.
  ASSERT_EQ(shipped->kinds.size(), builtIn.kinds.size());
  for (std::size_t i = 0; i < builtIn.kinds.size(); ++i) {
    // The macro prints its argument as written, so each failure would read "kinds[i]" whatever the
    // index; the name added here tells which kind it was.
    EXPECT_SAME(kinds[i]) << " (" << builtIn.kinds[i].name << ")";
  }
  // Belongs to the record as a whole and not to one kind, so it is compared once, outside the
  // loop.
  EXPECT_SAME(changeable);
}

TEST_F(LayoutDefaultsTest, BattleSpeedButtonLayout) {
  const BattleSpeedButtonLayout* shipped = Shipped<BattleSpeedButtonLayout>();
  ASSERT_NE(shipped, nullptr);
  const BattleSpeedButtonLayout builtIn;
  // The parts are compared one by one, so a failure names the button, its icon or its label
  // instead of the whole record.
  EXPECT_SAME(button);
  EXPECT_SAME(icon);
  EXPECT_SAME(label);
}

TEST_F(LayoutDefaultsTest, FleetShopLayout) {
  const FleetShopLayout* shipped = Shipped<FleetShopLayout>();
  ASSERT_NE(shipped, nullptr);
  const FleetShopLayout builtIn;
  // A mismatch does not stop the test: a file that changes both scrapButton and skinNext gives two
  // failures in one run.
  EXPECT_SAME(scrapButton);
  EXPECT_SAME(scrapChoose);
  EXPECT_SAME(scrapConfirm);
  EXPECT_SAME(skinButton);
  EXPECT_SAME(skinSwatch);
  EXPECT_SAME(skinNext);
  EXPECT_SAME(skinOwned);
  EXPECT_SAME(skinWorn);
  EXPECT_SAME(skinConfirm);
}

}  // namespace
