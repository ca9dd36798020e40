// The level-end screens: the reward wheel (swing, zones, plain and bonus rewards), the level
// number label and the stages bar, on a memory store and a catalogue of a five-scene and a
// one-scene collection.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/Function.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/LoaderSettings.h"
#include "game/battle/BaseRules.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/meta/MonetizationSettings.h"
#include "game/meta/UILevelNumber.h"
#include "game/meta/UIRulette.h"
#include "game/meta/UIStage.h"
#include "game/meta/UIStagesBar.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// A rules object whose start does nothing, so the record the wheel receives has rules but no
// battle ever runs behind the reward screen.
class IdleRules : public BaseRules {
 public:
  void InvokeStart() override {}
};

// Hears what the wheel asks of the level and of the advertising hooks.
struct LevelListener : engine::Component {
  // Counts requests for the next level. The tests compare exact counts, so a request raised twice
  // shows up just as a missing one does.
  int nextLevels = 0;
  // Holds a copy of each callback that came with a reward request, so a test can play the
  // advertisement itself: it answers true or false whenever it likes, even twice.
  std::vector<engine::Function<void(bool)>> rewards;
  void OnCreate() override {
    EventisOrrinExtension::Subscribe(this, EventsGame::OnNextLVLPressed,
                                     Zarn::Eventis::EventisEmptyCallback([this] { ++nextLevels; }));
    EventisOrrinExtension::Subscribe(this, EventsGame::OnCallReward,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                       // A parameter of another type gives null here and is
                                       // skipped, so a test that indexes this list first asserts
                                       // its size.
                                       if (auto* done = p.TryGetParamAs<engine::Function<void(bool)>>()) rewards.push_back(*done);
                                     }));
  }
};

class RewardsTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The store goes in before the settings and the catalogue are used, so coins and level
    // positions start empty in each test and nothing reaches a real preference file.
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    using engine::AssetDatabase;
    // The root names no real directory, so assets come from the entries added below and not from
    // files on disk.
    AssetDatabase::SetContentRoot("/nonexistent");
    AssetDatabase::AddFile("OrrinSingletonSettings.json",
                           R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    AssetDatabase::AddFile("MonetizationSettings.json", R"({"type": "MonetizationSettings", "name": "MonetizationSettings"})");
    AddCollection("Five", 5);
    AddCollection("One", 1);
    AssetDatabase::AddFile("LoaderSettings.json", R"({"type": "LoaderSettings", "settingUnlockBy": "Levels",
        "tutorial": {"setting": ""}, "sceneCollections": [{"setting": "Five", "cost": 0}, {"setting": "One", "cost": 0}]})");
    settings = std::make_unique<LevelSettings>();
    // The base amount for all payments in these tests: 50 on its own, or 50 x 3 = 150 with a
    // multiplier of 3.
    settings->reward = 50;
    // The record gets a raw pointer to the settings, which the fixture owns and declares first, so
    // they outlive it. It has no players and no fields, as the wheel tests use only the reward.
    record = std::make_unique<SharedData>(std::vector<std::unique_ptr<PlayerEntity>>{}, std::vector<BaseFieldController*>{},
                                          settings.get(), nullptr, std::make_unique<IdleRules>());
    listener = SceneObject::Create("Level")->AddComponent<LevelListener>();
  }
  void TearDown() override {
    // The scene is taken down while the record still exists, because the wheel was handed a raw
    // pointer to it. The store is removed last.
    EngineTest::TearDown();
    record.reset();
    engine::PreferenceStore::Install(nullptr);
  }

  static void AddCollection(const std::string& name, int scenes) {
    std::string list;
    // The separator goes before each entry except the first, which keeps the JSON list valid for
    // one scene as well. Five scenes become Five0 to Five4, and One gives just One0.
    for (int i = 0; i < scenes; ++i) list += std::string(i ? ", " : "") + "{\"sceneName\": \"" + name + std::to_string(i) + "\"}";
    engine::AssetDatabase::AddFile("levels/" + name + ".json", "{\"type\": \"ConfigSceneCollection\", \"name\": \"" + name +
                                                                   "\", \"scenes\": [" + list + "]}");
  }

  // A wheel resting at 0 and swinging to 60 in 1 s legs, on an inactive win screen, given the
  // level's record.
  UIRulette* MakeWheel() {
    // The screen starts inactive so that a test decides when the swing begins, by activating it.
    SceneObject* screen = SceneObject::Create("Win", nullptr, false);
    auto* wheel = screen->AddComponent<UIRulette>();
    wheel->currencyLabel = SceneObject::Create("Coins", &screen->GetTransform())->AddComponent<engine::Text>();
    wheel->arrow = &SceneObject::Create("Arrow", &screen->GetTransform())->GetTransform();
    wheel->range = {0.0f, 60.0f};
    // Neighbouring zones share their limits (-10, 10 and 30), and two multipliers end in .5, so
    // both the choice at a boundary and the rounding of ties can be tested. Nothing covers angles
    // above 60 or below -30.
    wheel->zones = {{-30, -10, 3}, {-10, 10, 5}, {10, 30, 2.5f}, {30, 60, 3.5f}};
    wheel->duration = 1.0f;
    wheel->delay = 0.5f;
    wheel->getDefaultReward = SceneObject::Create("Plain", &screen->GetTransform())->AddComponent<engine::Button>();
    wheel->getBonusReward = SceneObject::Create("Bonus", &screen->GetTransform())->AddComponent<engine::Button>();
    // Init comes before the announcement because the wheel receives the record through that event.
    // It arrives although the screen is still inactive: the label already reads 50 before the
    // first showing.
    wheel->Init();
    EventisOrrinExtension::OnEvent(listener, EventsGame::OnSharedDataCreated, record.get());
    return wheel;
  }

  static int Balance() { return MonetizationSettings::Instance()->Currency(); }
  // Brings an angle reported in 0 to 360 into the signed range that the zones use: 350 becomes
  // -10, while 60 stays 60.
  static float ArrowAngle(UIRulette* wheel) {
    float z = wheel->arrow->LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }

  std::unique_ptr<LevelSettings> settings;
  std::unique_ptr<SharedData> record;
  LevelListener* listener = nullptr;
};

// Angles are wrapped to the signed range before the zones are searched in order. 350 becomes -10,
// which lies in both the first and the second zone, and the first one wins with 3. 370 becomes 10
// and gives 5 for the same reason. At 20 the multiplier 2.5 rounds to 2, at 45 the 3.5 rounds to
// 4, and 90 lies in no zone, which gives 1 and found = false.
TEST_F(RewardsTest, ZonesGiveSharedBoundariesToTheEarlierZoneAndRoundMultipliersHalfToEven) {
  UIRulette* wheel = MakeWheel();
  struct Case {
    float angle;
    bool found;
    int mult;
  };
  for (const Case& c : {Case{350, true, 3}, Case{-10, true, 3}, Case{-10.5f, true, 3}, Case{0, true, 5},
                        Case{10, true, 5}, Case{370, true, 5}, Case{20, true, 2}, Case{45, true, 4},
                        Case{60, true, 4}, Case{90, false, 1}, Case{200, false, 1}}) {
    SCOPED_TRACE(c.angle);
    // Starts as the opposite of the expected answer, so a call that never writes it fails the
    // check.
    bool found = !c.found;
    EXPECT_EQ(wheel->MultiplierAt(c.angle, found), c.mult);
    EXPECT_EQ(found, c.found);
  }
  struct Rounding {
    float value;
    int rounded;
  };
  // Ties go to the even neighbour on both sides of zero: 0.5 gives 0, 1.5 and 2.5 both give 2,
  // -1.5 gives -2. Other values go to the nearest integer.
  for (const Rounding& r : {Rounding{0.5f, 0}, Rounding{1.5f, 2}, Rounding{2.5f, 2}, Rounding{-0.5f, 0},
                            Rounding{-1.5f, -2}, Rounding{2.4f, 2}, Rounding{2.6f, 3}, Rounding{-2.6f, -3}}) {
    EXPECT_EQ(UIRulette::RoundHalfToEven(r.value), r.rounded) << r.value;
  }
}

TEST_F(RewardsTest, TheArrowSwingsWhileTheScreenIsShownAndStopsWhenItIsHidden) {
  UIRulette* wheel = MakeWheel();
  EXPECT_EQ(wheel->currencyLabel->text, "50");
  EXPECT_NEAR(ArrowAngle(wheel), 0.0f, 1e-3f);
  wheel->GetSceneObject().SetActive(true);
  // Out in the first second, back in the second, out again in the third (linear legs).
  struct Sample {
    double at;
    float angle;
    bool rising;
  };
  double now = 0.0;
  // All three samples expect 30 degrees, the middle of a leg, so the angle alone cannot tell the
  // way out from the way back. The second reading 0.1 s later does: at 60 degrees per second the
  // arrow has moved about 6 degrees by then.
  for (const Sample& s : {Sample{0.5, 30, true}, Sample{1.5, 30, false}, Sample{2.5, 30, true}}) {
    SCOPED_TRACE(s.at);
    // Advances only the time still missing, since each round also spends the extra 0.1 s: the
    // second sample waits 1.5 - 0.6 = 0.9 s.
    Seconds(s.at - now);
    const float before = ArrowAngle(wheel);
    EXPECT_NEAR(before, s.angle, 3.0f);
    Seconds(0.1);
    now = s.at + 0.1;
    EXPECT_EQ(ArrowAngle(wheel) > before, s.rising);
  }
  const float halfway = ArrowAngle(wheel);
  // Hiding ends the swing itself, not just its drawing: the process is no longer active, and a
  // further second leaves the angle where it was.
  wheel->GetSceneObject().SetActive(false);
  EXPECT_FALSE(wheel->process.IsActive());
  Seconds(1.0);
  EXPECT_FLOAT_EQ(ArrowAngle(wheel), halfway);
}

TEST_F(RewardsTest, ThePlainRewardPaysOnceAndAsksForTheNextLevelAtOnce) {
  UIRulette* wheel = MakeWheel();
  wheel->GetSceneObject().SetActive(true);
  wheel->getDefaultReward->Click();
  // The payment and the request both happen inside the click, with no time passing between them.
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(listener->nextLevels, 1);
  // After the first reward both buttons are dead. The bonus button must not even ask for an
  // advertisement, hence the empty list below.
  wheel->getDefaultReward->Click();
  wheel->getBonusReward->Click();
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(listener->nextLevels, 1);
  EXPECT_TRUE(listener->rewards.empty());
}

TEST_F(RewardsTest, ARewardedBonusPaysTheZoneMultiplierAndHidesTheWheelAfterItsRealTimeDelay) {
  UIRulette* wheel = MakeWheel();
  wheel->GetSceneObject().SetActive(true);
  Seconds(0.3);
  // The swing stops at the click, before any answer, and nothing is paid until the advertisement
  // reports back.
  wheel->getBonusReward->Click();
  EXPECT_FALSE(wheel->process.IsActive());
  ASSERT_EQ(listener->rewards.size(), 1u);
  // After 0.3 s the arrow stood near 18, in the 2.5 zone, which would pay 50 x 2 = 100. Moved to
  // 350, that is -10, it pays 50 x 3 = 150, so the multiplier comes from the arrow at the time of
  // the answer.
  wheel->arrow->SetLocalEulerAngles({0, 0, 350});  // where the arrow stopped
  Seconds(0.5);                                     // the advertisement plays; the arrow stays
  EXPECT_NEAR(wheel->arrow->LocalEulerAngles().z, 350.0f, 1e-3f);
  // With game time stopped, the 0.5 s delay can only end if it counts real time. The checks sit on
  // either side of it, at 0.4 s and 0.6 s.
  engine::Time::SetTimeScale(0.0f);
  listener->rewards[0](true);
  listener->rewards[0](true);  // a repeated answer pays nothing more
  EXPECT_EQ(wheel->currencyLabel->text, "150");
  EXPECT_EQ(Balance(), 150);
  EXPECT_EQ(listener->nextLevels, 0);
  Seconds(0.4);
  EXPECT_EQ(listener->nextLevels, 0);
  EXPECT_TRUE(wheel->GetSceneObject().ActiveSelf());
  Seconds(0.2);
  EXPECT_EQ(listener->nextLevels, 1);
  EXPECT_FALSE(wheel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Balance(), 150);
}

TEST_F(RewardsTest, ABonusWithoutRewardPaysThePlainRewardAndMovesOnAtOnce) {
  UIRulette* wheel = MakeWheel();
  wheel->GetSceneObject().SetActive(true);
  wheel->getBonusReward->Click();
  ASSERT_EQ(listener->rewards.size(), 1u);
  // An answer of false falls back to the plain 50 whatever the arrow shows, and skips the delay.
  listener->rewards[0](false);
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(listener->nextLevels, 1);
  EXPECT_EQ(wheel->currencyLabel->text, "50");
  // Waits past the 0.5 s delay to show that no second request follows and that the screen is not
  // hidden later on this path.
  Seconds(1.0);
  EXPECT_EQ(listener->nextLevels, 1);
  EXPECT_TRUE(wheel->GetSceneObject().ActiveSelf());
}

TEST_F(RewardsTest, TheLevelLabelShowsTheRunningLevelNumber) {
  // The number is set before the label is activated, and it is shown as stored, without an offset.
  Core::Data::Config::LoaderSettings::Instance()->SetCurrentLevel(12);
  SceneObject* object = SceneObject::Create("Level number", nullptr, false);
  auto* text = object->AddComponent<engine::Text>();
  object->AddComponent<UILevelNumber>();
  object->SetActive(true);
  EXPECT_EQ(text->text, "LEVEL 12");
}

TEST_F(RewardsTest, TheStagesBarDrawsOneStagePerSceneAndMarksTheFinishedOnes) {
  // Each template gives its stage a Done child as the completed marker. The two differ only in
  // name, which is how the test tells which one the bar used.
  engine::Templates::Register("Stage", [](SceneObject& root) {
    root.AddComponent<UIStage>()->completed = SceneObject::Create("Done", &root.GetTransform());
  });
  engine::Templates::Register("LastStage", [](SceneObject& root) {
    root.AddComponent<UIStage>()->completed = SceneObject::Create("Done", &root.GetTransform());
  });
  struct Case {
    int collection;
    int index;
    std::vector<bool> completed;
  };
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  // With index 2 of five scenes, stages 0 and 1 are finished, while the current one and those
  // after it are not. In the one-scene collection the only stage is also the last, so it must come
  // from LastStage.
  for (const Case& c : {Case{0, 2, {true, true, false, false, false}}, Case{1, 0, {false}}}) {
    SCOPED_TRACE(c.collection);
    catalogue->SetCurrentSettingID(c.collection);
    catalogue->SetCurrentSettingLevel(c.index);
    // The bar is created inactive so that its templates and parent are set before activation, when
    // it builds the stages.
    SceneObject* object = SceneObject::Create("Stages", nullptr, false);
    auto* bar = object->AddComponent<UIStagesBar>();
    bar->stagePrefab = "Stage";
    bar->lastStagePrefab = "LastStage";
    bar->stageParent = &SceneObject::Create("Row", &object->GetTransform())->GetTransform();
    object->SetActive(true);
    std::vector<UIStage*> stages = bar->Stages();
    ASSERT_EQ(stages.size(), c.completed.size());
    for (std::size_t i = 0; i < stages.size(); ++i) {
      EXPECT_EQ(stages[i]->IsCompleted(), c.completed[i]) << i;
      EXPECT_EQ(stages[i]->GetTransform().Parent(), bar->stageParent.Get());
      EXPECT_EQ(stages[i]->GetSceneObject().Name(), i + 1 == stages.size() ? "LastStage" : "Stage");
    }
  }
}

}  // namespace
