/*
 * Plays the end of a level against the end screen and checks what the player sees, what is paid
 * and which events go out. The fixture builds the screen from bare parts, hands it a record whose
 * level has a reward of 40, and each test then announces a win or a loss and presses a button. A
 * listener component notes the button events in the order they arrive. Currency is read from the
 * settings asset, which is backed by a store in memory.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/BaseRules.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/meta/MonetizationSettings.h"
#include "game/presentation/LevelEndScreen.h"
#include "tests/support/EngineTest.h"

namespace {

// Notes the name of each button event it hears. Each callback holds its own copy of the name, so
// one list shows both which events came and in what order.
struct Listener : engine::Component {
  std::vector<std::string> heard;
  void OnCreate() override {
    for (const char* name : {EventsGame::OnNextLVLPressed, EventsGame::OnRestartPressed}) {
      std::string copy = name;
      EventisOrrinExtension::Subscribe(this, name, Zarn::Eventis::EventisEmptyCallback([this, copy] { heard.push_back(copy); }));
    }
  }
};

class LevelEndScreenTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fresh store for each test keeps the currency of one from reaching the next. It is in place
    // before the settings assets are added.
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    engine::AssetDatabase::AddFile("MonetizationSettings.json", R"({"type": "MonetizationSettings"})");
    engine::AssetDatabase::AddFile("L.json", R"({"type": "LevelSettings", "reward": 40})");
    // The end screen is tested with the level's settings alone, so sides, fields and rules stay
    // empty.
    data = std::make_unique<SharedData>(std::vector<std::unique_ptr<PlayerEntity>>{}, std::vector<BaseFieldController*>{},
                                        engine::AssetDatabase::FindAs<LevelSettings>("L"), nullptr, std::unique_ptr<BaseRules>());
    // The host stays inactive until its panel, title and buttons are assigned, so the screen
    // becomes active with all of them set.
    engine::SceneObject* host = engine::SceneObject::Create("End", nullptr, false);
    panel = engine::SceneObject::Create("Panel", &host->GetTransform());
    title = engine::SceneObject::Create("Title", &panel->GetTransform())->AddComponent<engine::Text>();
    next = engine::SceneObject::Create("Next", &panel->GetTransform())->AddComponent<engine::Button>();
    retry = engine::SceneObject::Create("Retry", &panel->GetTransform())->AddComponent<engine::Button>();
    auto* screen = host->AddComponent<LevelEndScreen>();
    screen->panel = panel;
    screen->title = title;
    screen->nextButton = next;
    screen->retryButton = retry;
    host->SetActive(true);
    listener = engine::SceneObject::Create("Listener")->AddComponent<Listener>();
    // The level's record is delivered as the level controller announces it.
    screen->Init();
    // The listener acts as the sender here, simply because a component is needed. Init has to come
    // before this, or the screen would miss the record.
    EventisOrrinExtension::OnEvent(listener, EventsGame::OnSharedDataCreated, data.get());
  }
  void TearDown() override {
    data.reset();
    EngineTest::TearDown();
    // The store is removed last, after the record and the engine objects are gone.
    engine::PreferenceStore::Install(nullptr);
  }

  void End(bool won) { EventisOrrinExtension::OnEvent(listener, EventsGame::OnLevelEnd, won); }

  std::unique_ptr<SharedData> data;
  engine::SceneObject* panel = nullptr;
  engine::Text* title = nullptr;
  engine::Button* next = nullptr;
  engine::Button* retry = nullptr;
  Listener* listener = nullptr;
};

TEST_F(LevelEndScreenTest, AWinShowsVictoryAndNextPaysTheRewardOnce) {
  EXPECT_FALSE(panel->ActiveSelf());
  End(true);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(title->text, "Victory");
  EXPECT_TRUE(next->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(retry->GetSceneObject().ActiveSelf());
  next->Click();
  next->Click();  // the panel is gone; a second press must not pay again
  // One reward of 40 and not 80, although the button was clicked twice.
  EXPECT_EQ(MonetizationSettings::Instance()->Currency(), 40);
  EXPECT_EQ(listener->heard.front(), EventsGame::OnNextLVLPressed);
}

TEST_F(LevelEndScreenTest, ALossShowsDefeatAndRetryRestartsWithoutPay) {
  End(false);
  EXPECT_EQ(title->text, "Defeat");
  EXPECT_FALSE(next->GetSceneObject().ActiveSelf());
  retry->Click();
  // The whole list is compared, so the event for the next level must not have been sent as well.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{EventsGame::OnRestartPressed}));
  EXPECT_EQ(MonetizationSettings::Instance()->Currency(), 0);
}

}  // namespace
