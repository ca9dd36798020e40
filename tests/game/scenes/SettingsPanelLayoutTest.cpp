// The settings panel's layout as content: authored values reach the built panel, a missing
// file falls back to the built-in layout with one warning, and unusable values are refused
// with one line naming the file and JSON path.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/UISettingsPanel.h"
#include "game/scenes/SettingsPanel.h"
#include "game/scenes/SettingsPanelLayout.h"
#include "tests/support/EngineTest.h"

namespace {

class SettingsPanelLayoutTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fresh store in memory keeps saved preferences out of the test, so the states read below,
    // such as On and 1x, are those of a game with nothing stored.
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    engine::AssetDatabase::SetContentRoot("/nonexistent");
  }
  void TearDown() override {
    // Drops the asset types registered during a test, so the next one starts without them.
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
    // The store goes last, so it is still installed while the base class tears the scene down.
    engine::PreferenceStore::Install(nullptr);
  }

  static UISettingsPanel* Build() {
    // The batch closes when the function returns, after the panel has been built, so callers get a
    // panel whose components have already met each other.
    engine::LifecycleBatch batch;
    return SettingsPanel::Build();
  }
  static std::string Text(const char* name) {
    engine::SceneObject* o = engine::FindObject(name, true);
    engine::Text* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text : "<none>";
  }
};

TEST_F(SettingsPanelLayoutTest, AuthoredWidgetsReachThePanelWhichStartsClosedOverTheScreens) {
  // Only two widgets are authored, and the sound toggle only in its text; the music toggle is left
  // out to show that defaults are filled in value by value. The file has to be added before Build.
  engine::AssetDatabase::AddFile("Layout/SettingsPanel.json", R"({"type": "SettingsPanelLayout", "name": "SettingsPanel",
      "openButton": {"anchor": [0, 1], "position": [90, -300], "size": [120, 100], "text": "Menu"},
      "sound": {"text": "Effects"}})");
  UISettingsPanel* panel = Build();
  ASSERT_NE(panel, nullptr);
  // Looked up among active objects only: the opening button has to be there while the panel itself
  // is closed.
  auto* open = engine::FindObject("SettingsButton")->GetComponent<engine::RectTransform>();
  EXPECT_EQ(open->anchorMin, (engine::Vector2{0, 1}));
  EXPECT_EQ(open->anchoredPosition, (engine::Vector2{90, -300}));
  EXPECT_EQ(open->sizeDelta, (engine::Vector2{120, 100}));
  EXPECT_EQ(Text("SettingsButton"), "Menu");
  // The authored text is only the label; the toggle appends its state, so "Effects" becomes
  // "Effects: On".
  EXPECT_EQ(Text("SoundToggle"), "Effects: On");
  EXPECT_EQ(Text("MusicToggle"), "Music: On") << "values the file leaves out keep their defaults";
  EXPECT_FALSE(engine::FindObject("SettingsPanel", true)->ActiveSelf());
  EXPECT_GT(panel->GetSceneObject().GetComponent<engine::Canvas>()->sortOrder, 0);
#ifndef __EMSCRIPTEN__
  EXPECT_NE(engine::FindObject("QuitButton", true), nullptr);
#endif
  // This is the start of the fallback warning that the next test expects, so its absence shows
  // that the file was really used.
  EXPECT_FALSE(log.Contains("SettingsPanelLayout: the content has no"));
}

TEST_F(SettingsPanelLayoutTest, WithoutTheFileTheBuiltInLayoutApplies) {
  Build();
  EXPECT_EQ(Text("SpeedButton"), "Battle speed: 1x");
  // Counted, not merely found: a layout looked up and warned about several times during one build
  // would fail here.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "SettingsPanelLayout: the content has no SettingsPanelLayout \"SettingsPanel\"; using the built-in layout"),
            1);
}

// One case: the whole JSON of a layout file, and the exact line its check must give.
struct BadValue {
  const char* text;
  const char* problem;
};

class SettingsPanelValidationTest : public SettingsPanelLayoutTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(SettingsPanelValidationTest, AnUnusableValueIsOneProblemWithItsPath) {
  // No panel is built here, so the test registers the type itself for Validate to know the file's
  // fields.
  engine::AssetTypes::Register<SettingsPanelLayout>();
  engine::AssetDatabase::AddFile("Layout/SettingsPanel.json", GetParam().text);
  engine::ContentProblems problems = engine::AssetDatabase::Validate();
  // The whole list is compared, so a second line about the same mistake fails as much as a missing
  // one.
  EXPECT_EQ(problems.Lines(), (std::vector<std::string>{GetParam().problem}));
}

// Each file holds one mistake. Fields are refused per widget: "size" is fine for the open button
// but not for the shade, "text" for the sound toggle but not for the panel. Paths count array
// entries from 0, so /resume/anchor/1 is the -0.1, while the 0.5 before it passes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SettingsPanelValidationTest,
    ::testing::Values(
        BadValue{R"({"type": "SettingsPanelLayout", "sound": {"look": "button.option", "text": ""}})",
                 "Layout/SettingsPanel.json: /sound/text: a text is needed here"},
        BadValue{R"({"type": "SettingsPanelLayout", "shade": {"color": [0, 0]}})",
                 "Layout/SettingsPanel.json: /shade/color: a colour needs 3 or 4 channels, found 2"},
        BadValue{R"({"type": "SettingsPanelLayout", "shade": {"size": [10, 10]}})",
                 "Layout/SettingsPanel.json: /shade/size: unknown field"},
        BadValue{R"({"type": "SettingsPanelLayout", "panel": {"look": "panel", "text": "Pause"}})",
                 "Layout/SettingsPanel.json: /panel/text: unknown field"},
        BadValue{R"({"type": "SettingsPanelLayout", "resume": {"anchor": [0.5, -0.1], "look": "button.primary"}})",
                 "Layout/SettingsPanel.json: /resume/anchor/1: value -0.1 is outside 0..1 (a fraction of the parent's rectangle)"},
        BadValue{R"({"type": "SettingsPanelLayout", "speeed": {}})",
                 "Layout/SettingsPanel.json: /speeed: unknown field"}));

}  // namespace
