/*
 * Tests the tutorial's controller and its ship-adding stage on a memory store. The controller
 * reads a saved stage index when it is activated, switches on the stage at that index and moves on
 * after a win. The stage has its own saved passed flag: from level start until the first press of
 * the buy button it shows a hand and blocks the fight button. The stage is set up first, then gets
 * the record event, and only then the level start.
 */
#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "framework/prefs/PrefsBool.h"
#include "framework/prefs/PrefsInt.h"
#include "game/records/EventsGame.h"
#include "game/battle/SharedData.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/TutorialController.h"
#include "game/meta/TutorialStageShipAdds.h"
#include "game/meta/UIFightButton.h"
#include "game/meta/UIShipBuyButton.h"
#include "tests/support/EngineTest.h"

namespace {

struct Sender : engine::Component {};

class TutorialTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
    // The type has to be registered before the JSON entry that names it can be loaded.
    engine::AssetTypes::Register<Zarn::HandyPrefs::HandyPrefsSettings>();
    engine::AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    sender = engine::SceneObject::Create("Sender")->AddComponent<Sender>();
  }
  void TearDown() override {
    // The scene goes before the store and the asset types, which its components may still be
    // using.
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
    engine::AssetTypes::Clear();
  }

  // Three inactive ship-adding stages under a controller made with "TUTORIALSTAGE" = due.
  TutorialController* MakeController(int due, std::vector<TutorialStageShipAdds*>& stages) {
    // The index is saved before the controller is activated, because activation is when it picks
    // the stage.
    Zarn::HandyPrefs::PrefsInt::Create(TutorialController::StageKey, 0)->SetValue(due);
    // Stays inactive until the list of stages is filled; activated earlier, it would find none to
    // switch on.
    engine::SceneObject* object = engine::SceneObject::Create("Tutorial", nullptr, false);
    auto* controller = object->AddComponent<TutorialController>();
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject* stageObject = engine::SceneObject::Create("Stage", nullptr, false);
      stages.push_back(stageObject->AddComponent<TutorialStageShipAdds>());
      controller->stages.push_back(stages.back());
    }
    object->SetActive(true);
    return controller;
  }
  void Raise(const char* name, const Zarn::Eventis::EventisParam& param = {}) {
    EventisOrrinExtension::OnEvent(sender, name, param);
  }
  void Announce(SharedBehaviour& behaviour) {
    behaviour.Init();
    // The cast gives the null the type SharedData*, so listeners find a parameter of the type they
    // expect, holding no record.
    Raise(EventsGame::OnSharedDataCreated, static_cast<SharedData*>(nullptr));
  }

  Sender* sender = nullptr;
};

TEST_F(TutorialTest, TheDueStageIsActivatedAndOnlyAWinMovesTheIndexOn) {
  std::vector<TutorialStageShipAdds*> stages;
  TutorialController* controller = MakeController(1, stages);
  EXPECT_FALSE(stages[0]->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(stages[1]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(stages[2]->GetSceneObject().ActiveSelf());
  // A lost level leaves the index at 1, so the same stage comes up again next time.
  Raise(EventsGame::OnLevelEnd, false);
  EXPECT_EQ(controller->StageID()->Value(), 1);
  Raise(EventsGame::OnLevelEnd, true);
  EXPECT_EQ(controller->StageID()->Value(), 2);
  // The default of -7 can never be a stage index, so reading 2 proves that the new value was
  // written to the store.
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt("TUTORIALSTAGE", -7), 2);
}

TEST_F(TutorialTest, AtTheEndOfTheStagesNothingIsActivatedOrWatched) {
  std::vector<TutorialStageShipAdds*> stages;
  // The valid indexes are 0 to 2, so 3 means that every stage is done. A further win must not push
  // it to 4.
  TutorialController* controller = MakeController(3, stages);
  for (TutorialStageShipAdds* stage : stages) EXPECT_FALSE(stage->GetSceneObject().ActiveSelf());
  Raise(EventsGame::OnLevelEnd, true);
  EXPECT_EQ(controller->StageID()->Value(), 3);
}

TEST_F(TutorialTest, TheShipAddingStageSwitchesMergingOffPointsAtTheBuyButtonAndEndsAtItsFirstPress) {
  engine::PreferenceStore::Current().SetString("PLAYER_SHIPS", "Boat");
  MergeHandles* merging = engine::SceneObject::Create("Merge")->AddComponent<MergeHandles>();
  auto* fight = engine::SceneObject::Create("Fight")->AddComponent<UIFightButton>();
  fight->button = fight->GetSceneObject().AddComponent<engine::Button>();
  auto* buy = engine::SceneObject::Create("Buy")->AddComponent<UIShipBuyButton>();
  engine::SceneObject* stageObject = engine::SceneObject::Create("Stage", nullptr, false);
  auto* stage = stageObject->AddComponent<TutorialStageShipAdds>();
  engine::SceneObject* hand = engine::SceneObject::Create("Hand", nullptr, false);
  // The hand starts hidden, so finding it active later shows that the stage switched it on.
  stage->handle = hand->AddComponent<engine::RectTransform>();
  stage->buyButton = buy;
  stage->fightButton = fight;
  stageObject->SetActive(true);
  // Merging goes off as soon as the stage object is activated, before its Init and before any
  // level event.
  EXPECT_TRUE(merging->IsDisabled());
  fight->Init();
  Announce(*stage);
  ASSERT_NE(stage->Passed(), nullptr);
  EXPECT_FALSE(stage->Passed()->Value());
  // The hand and the block on the fight button wait for the level start; the announcement alone
  // does not bring them.
  Raise(EventsGame::OnLevelStart);
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_FALSE(fight->Interactable());
  // False is what the buy button reports when the coins fall short. If the stage waited for a paid
  // press, the fight button would stay blocked after an advertisement without reward.
  buy->onClicked.Invoke(false);  // a press without coins still ends the stage
  EXPECT_TRUE(fight->Interactable()) << "an advertisement that does not pay must not leave the player without Fight";
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_TRUE(stage->Passed()->Value());
  // The flag is saved under its own key, apart from the controller's stage index.
  EXPECT_TRUE(engine::PreferenceStore::Current().HasKey("TUT_SHIPADD"));
}

TEST_F(TutorialTest, AStageAlreadyPassedStaysSilent) {
  // Saved before the stage exists, so the stage already finds itself passed when it is set up.
  Zarn::HandyPrefs::PrefsBool::Create(TutorialStageShipAdds::PassedPrefsKey, false)->SetValue(true);
  auto* fight = engine::SceneObject::Create("Fight")->AddComponent<UIFightButton>();
  fight->button = fight->GetSceneObject().AddComponent<engine::Button>();
  auto* stage = engine::SceneObject::Create("Stage")->AddComponent<TutorialStageShipAdds>();
  // The hand and the buy button are left unset, since a passed stage has no use for them. The
  // fight button is given to show that the level start no longer blocks it.
  stage->fightButton = fight;
  Announce(*stage);
  Raise(EventsGame::OnLevelStart);
  EXPECT_TRUE(fight->Interactable());
}

}  // namespace
