// The battle's passing messages against a record of real sides: the banner of turns and
// stages, and the words that float up from the cells projectiles land on.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/BaseRules.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/presentation/UIBanner.h"
#include "game/presentation/UICallouts.h"
#include "game/records/EventsGame.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/IShipPlacer.h"
#include "tests/game/presentation/SideStubs.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;

namespace {

using presentation_test::IdleRules;
using presentation_test::InstantPlacer;

// A projectile that has arrived at its target.
class LandedAmmo : public BaseAmmoController {
 public:
  // Sets the inherited target directly, so no flight has to be simulated before the landing event
  // is raised.
  void Aim(engine::Vector3 point) { target = point; }
};

// Has no behaviour; it exists so that level events have a component as their sender.
struct Announcer : engine::Component {};

class CalloutsTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    sender = SceneObject::Create("Level")->AddComponent<Announcer>();
    turns = SceneObject::Create("Turns")->AddComponent<TurnManager>();
  }
  void TearDown() override {
    // Released before the engine goes down, as the record's listeners are components in the scene.
    record.reset();
    EngineTest::TearDown();
  }

  // The human side and `fleets` enemy fleets, one per stage.
  void MakeRecord(int fleets) {
    std::vector<std::unique_ptr<PlayerEntity>> players;
    players.push_back(std::make_unique<PlayerEntity>(nullptr, EPlayerType::Human, std::vector<ShipController*>{},
                                                     std::make_unique<InstantPlacer>(), nullptr));
    for (int i = 0; i < fleets; ++i) {
      players.push_back(std::make_unique<PlayerEntity>(nullptr, EPlayerType::AI, std::vector<ShipController*>{},
                                                       std::make_unique<InstantPlacer>(), nullptr));
    }
    record = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{}, nullptr, nullptr,
                                          std::make_unique<IdleRules>());
  }

  // Hands the record to whoever listens, so the banner or the callouts must have been made and
  // initialised before this call.
  void Announce() { EventisOrrinExtension::OnEvent(sender, EventsGame::OnSharedDataCreated, record.get()); }

  static SceneObject* Canvas() {
    SceneObject* canvas = SceneObject::Create("Screens");
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {1080, 1920};
    canvas->AddComponent<engine::RectTransform>();
    return canvas;
  }

  static engine::Text* Label(const char* name, SceneObject& parent) {
    SceneObject* object = SceneObject::Create(name, &parent.GetTransform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With both anchors on one corner the label does not stretch with its parent, and sizeDelta is
    // its full size.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {300, 100};
    return object->AddComponent<engine::Text>();
  }

  // The banner component sits on the holder and switches the child panel. The holder stays active
  // while the panel is hidden, so the component can still run and show it again.
  UIBanner* MakeBanner() {
    SceneObject* holder = SceneObject::Create("Banner", &Canvas()->GetTransform());
    holder->AddComponent<engine::RectTransform>();
    SceneObject* panel = SceneObject::Create("BannerPanel", &holder->GetTransform());
    panel->AddComponent<engine::RectTransform>();
    auto* banner = holder->AddComponent<UIBanner>();
    banner->panel = panel;
    banner->fade = panel->AddComponent<engine::CanvasGroup>();
    banner->label = Label("Message", *panel);
    // Shown for 1 s with the last 0.4 s fading, so the panel is fully opaque until 0.6 s.
    banner->seconds = 1.0f;
    banner->fadeSeconds = 0.4f;
    panel->SetActive(false);
    banner->Init();
    return banner;
  }

  UICallouts* MakeCallouts(int slots) {
    SceneObject* layer = SceneObject::Create("Callouts", &Canvas()->GetTransform());
    layer->AddComponent<engine::RectTransform>();
    std::vector<engine::Ref<engine::Text>> labels;
    // The number of labels is the number of words that can be on screen together.
    for (int i = 0; i < slots; ++i) labels.emplace_back(Label("Word", *layer));
    auto* words = layer->AddComponent<UICallouts>();
    words->slots = std::move(labels);
    words->Init();
    return words;
  }

  // A camera high over the origin looking straight down.
  static engine::Camera* MakeCamera() {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->GetTransform().SetPosition({0, 20, 0});
    eye->GetTransform().SetEulerAngles({90, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->isMain = true;
    return camera;
  }

  void Land(const char* event, engine::Vector3 point) {
    auto* ammo = SceneObject::Create("Ball")->AddComponent<LandedAmmo>();
    ammo->Aim(point);
    // The event's argument must have the type BaseAmmoController*. Passing `ammo` itself would
    // give OnEvent a LandedAmmo*.
    BaseAmmoController* raised = ammo;
    EventisOrrinExtension::OnEvent(ammo, event, raised);
  }

  Announcer* sender = nullptr;
  TurnManager* turns = nullptr;
  std::unique_ptr<SharedData> record;
};

TEST_F(CalloutsTest, BannerNamesWhoseTurnStartsAndGoesAfterItsSecondsFadingAtTheEnd) {
  MakeRecord(1);
  UIBanner* banner = MakeBanner();
  Announce();
  Frames(1);

  turns->onTurnStarted.Invoke(record->HumanPlayer());
  EXPECT_EQ(banner->Shown(), "Your turn");
  // At 0.5 s the fade has not begun. At 0.8 s, 0.2 of its 0.4 s are left, so alpha is about a
  // half, and at 1.1 s the banner is gone.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(banner->fade->alpha, 1.0f);
  Seconds(0.3);  // in the last 0.4 s
  EXPECT_LT(banner->fade->alpha, 0.9f);
  EXPECT_GT(banner->fade->alpha, 0.0f);
  Seconds(0.3);
  EXPECT_FALSE(banner->IsShowing());

  turns->onTurnStarted.Invoke(record->Player(1));
  EXPECT_EQ(banner->Shown(), "Enemy turn");
  // The first showing ended faded out, so a new one has to restore the alpha.
  EXPECT_FLOAT_EQ(banner->fade->alpha, 1.0f);
  EventisOrrinExtension::OnEvent(sender, EventsGame::OnLevelEnd, true);
  EXPECT_FALSE(banner->IsShowing()) << "the level's end takes the banner down";
}

// With a single fleet there is nothing to count and the banner stays empty. With three, each
// UpdateStage call moves on by one, and the first call gives stage 1.
TEST_F(CalloutsTest, BannerCountsTheStagesOfALevelOfSeveralFleetsOnly) {
  struct Case {
    int fleets;
    std::vector<std::string> shown;  // at each stage
  };
  for (const Case& c : {Case{1, {""}}, Case{3, {"Stage 1 of 3", "Stage 2 of 3", "Stage 3 of 3"}}}) {
    MakeRecord(c.fleets);
    UIBanner* banner = MakeBanner();
    Announce();
    for (std::size_t stage = 0; stage < c.shown.size(); ++stage) {
      record->UpdateStage();
      EXPECT_EQ(banner->Shown(), c.shown[stage]) << c.fleets << " fleets, stage " << stage + 1;
    }
    record.reset();
  }
  // A placeholder that occurs twice is replaced in both places.
  EXPECT_EQ(UIBanner::StageText("{stage}/{stages}: {stage}", 2, 5), "2/5: 2");
}

TEST_F(CalloutsTest, WordsFloatUpFromTheCellWhereTheirProjectileLanded) {
  MakeRecord(1);
  engine::Camera* camera = MakeCamera();
  UICallouts* words = MakeCallouts(2);
  // Without a lift the word starts exactly over its cell, and a rise of 100 over 1 s makes its
  // height easy to work out.
  words->lift = 0.0f;
  words->rise = 100.0f;
  words->seconds = 1.0f;
  Announce();
  Frames(1);

  const engine::Vector3 cell{2, 0, -3};
  // Two slots get three words. "Miss" and "Hit!" fill them, and "Sunk!" then takes the slot of
  // "Miss". Shown() lists by age, so "Hit!" comes first.
  Land(EventsGame::OnAmmoMiss, cell);
  Land(EventsGame::OnAmmoHit, {0, 0, 0});
  // The ship hit next sinks: its side reports it before the hit is raised.
  record->Player(1)->onShipsDestroyed.Invoke(record->Player(1), nullptr);
  Land(EventsGame::OnAmmoHit, {1, 0, 1});
  EXPECT_EQ(words->Shown(), (std::vector<std::string>{"Hit!", "Sunk!"})) << "the third word takes the oldest slot";

  Land(EventsGame::OnAmmoMiss, cell);
  Frames(1);
  // Which slot a word gets depends on the ones before it, so the label is found by its text.
  const engine::Text* miss = words->slots[0]->text == "Miss" ? words->slots[0].Get() : words->slots[1].Get();
  ASSERT_EQ(miss->text, "Miss");
  const engine::Vector3 onScreen = camera->WorldToScreenPoint(cell);
  auto* rect = miss->GetSceneObject().GetComponent<engine::RectTransform>();
  // The rise is in canvas units and ScreenRect in pixels; the scale converts one into the other.
  const float scale = engine::Canvas::RootCanvasOf(miss->GetSceneObject())->ScaleFactor();
  EXPECT_NEAR(rect->ScreenRect().Center().x, onScreen.x, 1.0f);
  // After one frame the word may have risen a little, but by less than 10 of its 100 units.
  EXPECT_GE(rect->ScreenRect().Center().y, onScreen.y);
  EXPECT_LT(rect->ScreenRect().Center().y, onScreen.y + 10.0f * scale);

  // About 0.6 of the second has passed, so the word is some 60 units up, beyond the 50 asked for.
  Seconds(0.6);
  EXPECT_GT(rect->ScreenRect().Center().y, onScreen.y + 50.0f * scale) << "risen";
  EXPECT_LT(miss->color.a, 1.0f) << "fading";
  // Brings the total to 1.1 s, past the word's 1 s. The older words have ended too, and the label
  // is switched off, ready for reuse.
  Seconds(0.5);
  EXPECT_EQ(words->Shown(), std::vector<std::string>{});
  EXPECT_FALSE(miss->GetSceneObject().ActiveSelf());
}

}  // namespace
