// Scene layout as content: authored layout values reach the built level (camera shots,
// screen widgets, the islands' parts), missing layouts fall back to the built-in values with
// one warning, and unusable values are refused with one line naming the file and JSON path.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/LevelController.h"
#include "game/scenes/CellLayout.h"
#include "game/scenes/FleetShopLayout.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/LooksLayout.h"
#include "tests/support/EngineTest.h"

namespace {

// Matched as a whole line against the log. The check for zero warnings would also pass on a
// misspelt text, so the test that expects exactly one is what proves this wording still matches.
constexpr const char* kLevelLayoutMissing =
    "LevelLayout: the content has no LevelLayout \"LevelLayout\"; using the built-in layout";

// Each test adds its layout files as JSON text first, then builds the level scene or a template
// and reads the resulting scene objects back by name. The order matters: a layout added after the
// build could not shape the objects under test.
class LayoutContentTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    // With no real directory behind the root, the files a test adds are its whole content. A real
    // layout file found here would break the test that counts the warnings for missing layouts.
    engine::AssetDatabase::SetContentRoot("/nonexistent");
  }
  // The battle data is static and would carry over into the next test, so it is dropped while the
  // engine is still up. The preference store is removed last, which keeps one installed throughout
  // the base tear-down.
  void TearDown() override {
    LevelController::Data.reset();
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }

  // A one-scene catalogue whose level has no pool entries: enough to build the level's
  // scene objects (the battle itself is not what these tests look at).
  static void LoadLevel() {
    using engine::AssetDatabase;
    AssetDatabase::AddFile("LevelScene.json", R"({"type": "LevelScene", "pool": []})");
    AssetDatabase::AddFile("L.json", R"({"type": "LevelSettings"})");
    // The collection ties the scene name "Layout" to the settings "L", which is the name of L.json
    // without its ending.
    AssetDatabase::AddFile("Sea.json", R"({"type": "ConfigSceneCollection", "collectionName": "Sea",
        "scenes": [{"sceneName": "Layout", "settings": "L"}]})");
    // The name "Layout" exists only in the catalogue added above, so the files have to be in place
    // before the scenes are registered, and the registration before the load.
    LevelScene::RegisterScenes();
    engine::SceneManager::LoadScene("Layout");
    Frames(1);
  }

  // The result can be null, so callers assert on it before they read through it.
  static engine::SceneObject* Object(const char* name) { return engine::FindObject(name, true); }

  // Compares each axis by itself with a tolerance of 0.001: an angle of 50.0005 passes for 50,
  // while 50.002 fails. Angles are compared as plain numbers, so 170 and -190 would count as
  // different although they are the same turn.
  static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
  }
};

// Covers three depths of authoring in one level: a shot given in full (overview), a shot given in
// part (enemyField has a position but no rotation) and a shot the file does not mention
// (ownField).
TEST_F(LayoutContentTest, AuthoredCameraShotsAndWidgetsReachTheBuiltLevel) {
  engine::AssetDatabase::AddFile("Layout/LevelLayout.json", R"({"type": "LevelLayout",
      "cameras": {"overview": {"position": [2, 30, 21], "rotation": [50, 170, 0]},
                  "enemyField": {"position": [0, 15, -7]}}})");
  engine::AssetDatabase::AddFile("Layout/LevelScreens.json", R"({"type": "LevelScreensLayout", "name": "LevelScreens",
      "startButton": {"anchor": [0.5, 0.2], "position": [10, 40], "size": [600, 180], "text": "Go"}})");
  LoadLevel();

  engine::SceneObject* overview = Object("OverviewCamera");
  engine::SceneObject* ownField = Object("OwnFieldCamera");
  engine::SceneObject* enemyField = Object("EnemyFieldCamera");
  // Stops the test here if a camera is missing, since the lines below dereference all three.
  ASSERT_TRUE(overview && ownField && enemyField);
  ExpectNear(overview->GetTransform().Position(), {2, 30, 21}, "overview shot");
  ExpectNear(overview->GetTransform().EulerAngles(), {50, 170, 0}, "overview rotation");
  // Values the file leaves out keep their defaults.
  ExpectNear(ownField->GetTransform().Position(), {0, 19, 11}, "own field shot");
  // The fallback works value by value, not shot by shot: the file moves this camera but gives no
  // rotation, so the built-in rotation has to survive next to the authored position.
  ExpectNear(enemyField->GetTransform().EulerAngles(), {70, 180, 0}, "enemy field rotation");

  engine::SceneObject* button = Object("StartButton");
  ASSERT_NE(button, nullptr);
  auto* start = button->GetComponent<engine::RectTransform>();
  ASSERT_NE(start, nullptr);
  // Exact equality, unlike the tolerance used for the cameras: the rectangle has to carry the
  // authored numbers unchanged.
  EXPECT_EQ(start->anchorMin, (engine::Vector2{0.5f, 0.2f}));
  EXPECT_EQ(start->anchoredPosition, (engine::Vector2{10, 40}));
  EXPECT_EQ(start->sizeDelta, (engine::Vector2{600, 180}));
  // The label is searched for below the button as well, so the test does not depend on which
  // object of the button holds the text.
  EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->text, "Go");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, kLevelLayoutMissing), 0);
}

// Needs no scene: the islands are a template, so registering the templates and making one copy is
// enough to see which parts the layout produced.
TEST_F(LayoutContentTest, AnAuthoredPartListReplacesTheBuiltInIslands) {
  // The character spot is authored beside the part list, not as a part, yet it becomes a child of
  // the islands like the parts do.
  engine::AssetDatabase::AddFile("Layout/LevelLayout.json", R"({"type": "LevelLayout",
      "islands": {"characterSpot": [4, 1, -20],
                  "parts": [{"name": "Rock", "position": [4, 0, -20], "size": [3, 1, 3], "material": "Sand"}]}})");
  LevelScene::RegisterTemplates();
  engine::SceneObject* islands = engine::Templates::Instantiate("Islands");
  ASSERT_NE(islands, nullptr);
  std::vector<std::string> children;
  for (std::size_t i = 0; i < islands->GetTransform().ChildCount(); ++i) {
    children.push_back(islands->GetTransform().GetChild(i)->GetSceneObject().Name());
  }
  // Comparing the whole list of names is what proves replacement. If the authored part were merged
  // into the built-in ones, "Rock" would be there but the list would be longer. The order counts
  // too: the parts come first, then the spot.
  EXPECT_EQ(children, (std::vector<std::string>{"Rock", "CharacterSpot"}));
  ExpectNear(islands->GetTransform().Find("CharacterSpot")->LocalPosition(), {4, 1, -20}, "character spot");
}

// The cameras, the islands and the captain are all sections of the same level layout, so this test
// makes several users ask for one missing asset. The count of exactly 1 shows that the warning is
// not repeated for each of them.
TEST_F(LayoutContentTest, WithoutLayoutFilesTheBuiltInValuesApplyAfterOneWarning) {
  LoadLevel();
  LevelScene::RegisterTemplates();
  engine::Templates::Instantiate("Islands");
  engine::Templates::Instantiate("Captain");

  engine::SceneObject* overview = Object("OverviewCamera");
  engine::SceneObject* shots = Object("Shots");
  ASSERT_TRUE(overview && shots);
  ExpectNear(overview->GetTransform().Position(), {0, 26, 16}, "overview shot");
  // The shot counter's size comes from the screens layout, so this checks the second missing
  // file's built-in values, as the camera does for the first.
  EXPECT_EQ(shots->GetComponent<engine::RectTransform>()->sizeDelta, (engine::Vector2{520, 150}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, kLevelLayoutMissing), 1);
  // Each missing layout has a warning of its own, so one missing file does not silence the report
  // on another.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "LevelScreensLayout: the content has no LevelScreensLayout \"LevelScreens\"; using the built-in layout"),
            1);
}

// One row of the table: the path the content is added under, its JSON text, and the complete line
// expected from validation, made of the file, the JSON path and the reason.
struct BadValue {
  const char* file;
  const char* text;
  const char* problem;
};

// Takes the empty content root from the base fixture, so the row's own file is the sole source of
// problems.
class LayoutValidationTest : public LayoutContentTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(LayoutValidationTest, AnUnusableValueIsOneProblemWithItsPath) {
  // No scene is loaded here, so the test registers the layout types itself before validating. The
  // fixture's tear-down clears them again.
  engine::AssetTypes::Register<LevelLayout>();
  engine::AssetTypes::Register<LevelScreensLayout>();
  engine::AssetTypes::Register<CellLayout>();
  engine::AssetTypes::Register<FleetShopLayout>();
  engine::AssetTypes::Register<LooksLayout>();
  engine::AssetDatabase::AddFile(GetParam().file, GetParam().text);
  engine::ContentProblems problems = engine::AssetDatabase::Validate();
  // The list must hold this one line and nothing else; a second complaint about the same file
  // fails the row. That is why rows about a size or a colour also name a look: without it, the
  // missing look would be reported as well.
  EXPECT_EQ(problems.Lines(), (std::vector<std::string>{GetParam().problem}));
}

// The expected lines below spell these paths out again, so a changed path has to be changed in
// both places.
constexpr const char* kScreens = "Layout/LevelScreens.json";
constexpr const char* kLevel = "Layout/LevelLayout.json";
constexpr const char* kCells = "Layout/CellLayout.json";
constexpr const char* kFleetShop = "Layout/FleetShop.json";
constexpr const char* kLooks = "Layout/Looks.json";

// Numbers in a path are array positions counted from 0: in "size": [-5, 170] the bad value is
// /size/0, and in "anchor": [1, 1.2] it is /anchor/1, while the 1 beside it passes because the
// range includes its ends. Two size rules differ on purpose of the message: widgets refuse values
// below 0, whereas parts and cells refuse 0 too. A new row must be wrong in exactly one way, with
// everything else its type requires filled in.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutValidationTest,
    ::testing::Values(
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "startButton": {"size": [-5, 170], "look": "button.primary"}})",
                 "Layout/LevelScreens.json: /startButton/size/0: value -5 is below 0 (a size cannot be negative)"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "coins": {"anchor": [1, 1.2], "look": "chip"}})",
                 "Layout/LevelScreens.json: /coins/anchor/1: value 1.2 is outside 0..1 (a fraction of the parent's rectangle)"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "levelEnd": {"lose": {"retryButton": {"color": [1, 0.2, 1.5], "look": "button.danger"}}}})",
                 "Layout/LevelScreens.json: /levelEnd/lose/retryButton/color/2: value 1.5 is outside 0..1 (a colour channel)"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "ownHealth": {"look": "bar", "fillColor": [1, 1]}})",
                 "Layout/LevelScreens.json: /ownHealth/fillColor: a colour needs 3 or 4 channels, found 2"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "shop": {"fightButton": {"look": "button.primary", "text": ""}}})",
                 "Layout/LevelScreens.json: /shop/fightButton/text: a text is needed here"},
        // The counter's text is written while playing, so the file cannot give one.
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "shotCounter": {"look": "chip", "text": "3"}})",
                 "Layout/LevelScreens.json: /shotCounter/text: unknown field"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "levelEnd": {"win": {"title": {"fontSize": 0}}}})",
                 "Layout/LevelScreens.json: /levelEnd/win/title/fontSize: value 0 is outside 1..512"},
        // A zone's label is a text alone, without an image of its own.
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "levelEnd": {"win": {"zoneLabel": {"color": [1, 1, 1]}}}})",
                 "Layout/LevelScreens.json: /levelEnd/win/zoneLabel/color: unknown field"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "shipHealth": {"bar": {"size": [1.4, -0.2], "look": "bar.world"}}})",
                 "Layout/LevelScreens.json: /shipHealth/bar/size/1: value -0.2 is below 0 (a size cannot be negative)"},
        // An image without a look would be drawn as a bare square.
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "coins": {"size": [260, 110]}})",
                 "Layout/LevelScreens.json: /coins/look: a widget with an image needs a look (a name of Looks)"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "levelEnd": {"win": {"panel": {"look": "glass"}}}})",
                 "Layout/LevelScreens.json: /levelEnd/win/panel/look: unknown look \"glass\""},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "levelEnd": {"win": {"title": {"font": "serif"}}}})",
                 "Layout/LevelScreens.json: /levelEnd/win/title/font: unknown font \"serif\" (body, display or icons)"},
        BadValue{kLooks, R"({"type": "LooksLayout", "looks": [{"name": "chip", "cornerRadius": -4}]})",
                 "Layout/Looks.json: /looks/0/cornerRadius: value -4 is outside 0..10000"},
        BadValue{kLooks, R"({"type": "LooksLayout", "looks": [{"name": "chip"}, {"name": "chip"}]})",
                 "Layout/Looks.json: /looks/1/name: a second look named \"chip\""},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "tutorial": {"pulseScale": 0}})",
                 "Layout/LevelScreens.json: /tutorial/pulseScale: value 0 is outside 0.1..10"},
        BadValue{kScreens, R"({"type": "LevelScreensLayout", "canvas": {"referenceResolution": [0, 1920]}})",
                 "Layout/LevelScreens.json: /canvas/referenceResolution: the reference screen needs at least 1 pixel "
                 "on both axes, found 0 x 1920"},
        BadValue{kFleetShop, R"({"type": "FleetShopLayout", "scrapConfirm": ""})",
                 "Layout/FleetShop.json: /scrapConfirm: a label needs its text"},
        // The offer's label is written while playing.
        BadValue{kFleetShop, R"({"type": "FleetShopLayout", "skinButton": {"look": "button.option", "text": "Blue"}})",
                 "Layout/FleetShop.json: /skinButton/text: unknown field"},
        BadValue{kLevel, R"({"type": "LevelLayout", "cameras": {"overview": {"positon": [0, 26, 16]}}})",
                 "Layout/LevelLayout.json: /cameras/overview/positon: unknown field"},
        BadValue{kLevel, R"({"type": "LevelLayout", "cameras": {"blendTime": -1}})",
                 "Layout/LevelLayout.json: /cameras/blendTime: value -1 is outside 0..10"},
        BadValue{kLevel, R"({"type": "LevelLayout", "sea": {"size": [160, 0]}})",
                 "Layout/LevelLayout.json: /sea/size: the sea needs a size above 0 on both axes, found 160 x 0"},
        BadValue{kLevel, R"({"type": "LevelLayout", "islands": {"parts": [{"name": "Rock", "size": [1, 0, 1], "material": "Sand"}]}})",
                 "Layout/LevelLayout.json: /islands/parts/0/size/1: value 0 is not above 0 (a size must be positive)"},
        BadValue{kLevel, R"({"type": "LevelLayout", "captain": {"parts": [{"name": "Hat", "material": "Hat", "mesh": "Cone"}]}})",
                 "Layout/LevelLayout.json: /captain/parts/0/mesh: unknown mesh \"Cone\" (expected one of: Box, Plane, Sphere, Cylinder, Ring, Cross, Hull, Island, Rock, Fronds)"},
        BadValue{kLevel, R"({"type": "LevelLayout", "islands": {"parts": [{"name": "Rock"}]}})",
                 "Layout/LevelLayout.json: /islands/parts/0/material: a part needs a material name"},
        BadValue{kCells, R"({"type": "CellLayout", "fog": {"size": [1, -0.3, 1]}})",
                 "Layout/CellLayout.json: /fog/size/1: value -0.3 is not above 0 (a size must be positive)"},
        BadValue{kCells, R"({"type": "CellLayout", "tile": {"targetedColor": "gold"}})",
                 "Layout/CellLayout.json: /tile/targetedColor: expected an array, found a string"}));

}  // namespace
