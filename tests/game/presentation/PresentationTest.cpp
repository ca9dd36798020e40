// Cameras by battle phase, camera views adapted to the screen, the tactic camera over the
// current enemy field, the event triggers, the opponent character's animation parameters
// and the trigger reset of animation states.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/pool/ObjectsPool.h"
#include "game/battle/BaseRules.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/PlayerTypeTurnOrder.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/GridFieldController.h"
#include "game/presentation/AnimatorController.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraScaler.h"
#include "game/presentation/FXSpawnerController.h"
#include "game/presentation/OnAmmoEndReached.h"
#include "game/presentation/OnAmmoHit.h"
#include "game/presentation/OnAwake.h"
#include "game/presentation/OnDisabled.h"
#include "game/presentation/OnEnabled.h"
#include "game/presentation/OnLauncherLaunch.h"
#include "game/presentation/OnLevelEnd.h"
#include "game/presentation/OnShipDamaged.h"
#include "game/presentation/OnStart.h"
#include "game/presentation/ParticleEffect.h"
#include "game/presentation/TacticCameraPlacer.h"
#include "game/presentation/TriggerReseter.h"
#include "game/presentation/VirtualCameraController.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/BaseLauncherController.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Serves the players that MakeRecord builds: one overload returns no ships and the other leaves
// the ships it is given where they are, so the tests can form fleets without placing anything on a
// field.
class NoPlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController*, const std::vector<ShipController*>&) override {}
};

// Fills the rules slot of SharedData with a start that does nothing, which leaves the tests to set
// the battle phases themselves by raising events and driving the turn manager.
class NoRules : public BaseRules {
 public:
  void InvokeStart() override {}
};

// Has no behaviour of its own; its pointer is what Announce, Raise and RaiseLevelEnd pass as the
// sender of their events.
struct Sender : engine::Component {};

// A level record with the human side and `enemies` enemy fleets, each side on a field
// standing at (10 × i, 0, 0), and a turn manager that starts with the human side.
class PresentationFixture : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sender = SceneObject::Create("Level")->AddComponent<Sender>();
    turns = SceneObject::Create("Turns")->AddComponent<TurnManager>();
    // Both delays are 0.1 s, and the waits in StartBattle (0.2 s) and FinishTurn (0.3 s) are sized
    // to them. Longer delays here would make the tests look at the state before the next turn has
    // begun.
    turns->Init(std::make_unique<PlayerTypeTurnOrder>(), engine::Vector2(0.1f, 0.1f));
    turns->SetAscendingOrder(true);
  }
  void TearDown() override {
    // The record goes before the scene is torn down, because its players were built with raw
    // pointers to field components that belong to scene objects. The screen is static state, so a
    // resolution set by one test would otherwise carry over into the next.
    record.reset();
    engine::Screen::ResetToDefaults();
    EngineTest::TearDown();
  }

  void MakeRecord(int enemies) {
    std::vector<std::unique_ptr<PlayerEntity>> players;
    // The loop includes its upper bound, so there are enemies + 1 players: index 0 is the human at
    // x = 0, and MakeRecord(2) adds enemies 1 and 2 at x = 10 and x = 20. Other helpers rely on
    // this numbering when they ask for Player(1).
    for (int i = 0; i <= enemies; ++i) {
      auto* field = SceneObject::Create("Field" + std::to_string(i))->AddComponent<GridFieldController>();
      field->GetTransform().SetPosition(Vector3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
      players.push_back(std::make_unique<PlayerEntity>(field, i == 0 ? EPlayerType::Human : EPlayerType::AI,
                                                       std::vector<ShipController*>{}, std::make_unique<NoPlacer>(),
                                                       nullptr));
    }
    record = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{}, nullptr, nullptr,
                                          std::make_unique<NoRules>());
  }

  // Listeners receive a raw pointer while the fixture keeps ownership, so MakeRecord has to run
  // first and the record must stay alive as long as a listener may use it.
  void Announce() { EventisOrrinExtension::OnEvent(sender, EventsGame::OnSharedDataCreated, record.get()); }
  void Raise(const char* name) { EventisOrrinExtension::OnEvent(sender, name); }
  void RaiseLevelEnd(bool won) { EventisOrrinExtension::OnEvent(sender, EventsGame::OnLevelEnd, won); }

  // Starts the loop with the human side and the first enemy; the human's turn begins
  // after the start delay.
  void StartBattle() {
    // Needs a record with at least one enemy. Just these two sides enter the turn order, so the
    // turn passes back and forth between them even when the record holds further fleets.
    turns->StartTurn({record->HumanPlayer(), record->Player(1)});
    Seconds(0.2);
  }
  // Ends the running turn of `side` (a volley with no targets is over at once); the next
  // side's turn begins after the end and start delays.
  void FinishTurn(PlayerEntity* side) {
    side->Launch({});
    // The end delay and the next start delay add up to 0.2 s, so on return the following turn has
    // already been running for about 0.1 s. Tests that measure time within a turn have to count
    // that in.
    Seconds(0.3);
  }

  Sender* sender = nullptr;
  TurnManager* turns = nullptr;
  std::unique_ptr<SharedData> record;
};

// ---------------------------------------------------------------------------------------
// Camera controller

class CameraPhaseTest : public PresentationFixture {
 protected:
  // Puts the camera, its brain and the controller on one object and hands over just the three
  // virtual cameras. The brain is left for the controller to find, which the first phase test
  // checks. Init precedes the announcement, so the controller is set up by the time the record
  // reaches it.
  void SetUp() override {
    PresentationFixture::SetUp();
    MakeRecord(1);
    main = Virtual("Main");
    landscape = Virtual("Landscape");
    tactic = Virtual("Tactic");
    SceneObject* object = SceneObject::Create("MainCamera");
    object->AddComponent<engine::Camera>()->isMain = true;
    brain = object->AddComponent<engine::CameraBrain>();
    controller = object->AddComponent<CameraController>();
    controller->mainCamera = main;
    controller->landscapeCamera = landscape;
    controller->tacticCamera = tactic;
    controller->Init();
    Announce();
  }
  static engine::VirtualCamera* Virtual(const char* name) {
    return SceneObject::Create(name)->AddComponent<engine::VirtualCamera>();
  }
  // Checks that `live` has priority 1, the other two 0, and the brain shows it.
  void ExpectLive(engine::VirtualCamera* live) {
    Frames(1);
    EXPECT_EQ(controller->Active(), live);
    for (engine::VirtualCamera* camera : {main, landscape, tactic}) {
      EXPECT_EQ(camera->priority, camera == live ? 1 : 0) << camera->GetSceneObject().Name();
    }
    EXPECT_EQ(brain->ActiveVirtualCamera(), live);
  }

  engine::VirtualCamera* main = nullptr;
  engine::VirtualCamera* landscape = nullptr;
  engine::VirtualCamera* tactic = nullptr;
  engine::CameraBrain* brain = nullptr;
  CameraController* controller = nullptr;
};

// Walks through a whole battle: main before the level starts, landscape at its start, tactic in
// the human's turn, landscape in the enemy's, tactic again, and landscape at the end. The level
// ends during a human turn, so the last step shows that the result overrides the tactic view.
TEST_F(CameraPhaseTest, LiveCameraFollowsTheBattlePhases) {
  EXPECT_EQ(controller->brain, brain);
  ExpectLive(main);
  Raise(EventsGame::OnLevelStart);
  ExpectLive(landscape);
  StartBattle();
  ExpectLive(tactic);
  FinishTurn(record->HumanPlayer());
  ExpectLive(landscape);
  FinishTurn(record->Player(1));
  ExpectLive(tactic);
  RaiseLevelEnd(true);
  ExpectLive(landscape);
}

TEST_F(CameraPhaseTest, SwitchingToTheLiveCameraKeepsItLive) {
  controller->SetActive(landscape);
  // The repeated call matters: a switch that raised the new camera and then lowered the previous
  // one would leave landscape at 0 when both are the same camera. Passing null afterwards lowers
  // it and leaves no active camera.
  controller->SetActive(landscape);
  ExpectLive(landscape);
  controller->SetActive(nullptr);
  EXPECT_EQ(landscape->priority, 0);
  EXPECT_EQ(controller->Active(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Camera scaler and virtual camera adaptation

class CameraScalerTest : public salvo_test::EngineTest {
 protected:
  void TearDown() override {
    engine::Screen::ResetToDefaults();
    EngineTest::TearDown();
  }
  // A main camera with a scaler for the 1080 × 1920 reference, made active once set up.
  CameraScaler* MakeScaler(bool orthographic, float authored, float widthToHeight, bool autoUpdate = false) {
    // The object is created inactive so that the camera and scaler values are in place before
    // activation, when the scaler takes the authored view as its initial value. Activating earlier
    // would let it capture the defaults instead.
    SceneObject* object = SceneObject::Create("MainCamera", nullptr, false);
    camera = object->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->orthographic = orthographic;
    // Just the value that matches the projection gets the authored number; the other gets a fixed
    // filler of 60 degrees or size 5, so a mix-up of the two would show in the initial value.
    camera->fieldOfView = orthographic ? 60.0f : authored;
    camera->orthographicSize = orthographic ? authored : 5.0f;
    auto* scaler = object->AddComponent<CameraScaler>();
    scaler->referenceResolution = engine::Vector2(1080.0f, 1920.0f);
    scaler->widthToHeight = widthToHeight;
    scaler->autoUpdate = autoUpdate;
    object->SetActive(true);
    return scaler;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(CameraScalerTest, ViewFollowsTheScreenAspect) {
  // The authored and expected values are vertical angles in degrees for a perspective camera and
  // orthographic sizes otherwise. A widthToHeight of 0 keeps the width, 1 keeps the authored view,
  // and values between blend the two results: at 0.5, (66.009 + 60) / 2 gives 63.0045, and (20 +
  // 10) / 2 gives 15.
  struct Case {
    bool orthographic;
    float authored;
    float widthToHeight;
    int width, height;
    float expected;
  };
  // The reference aspect is 0.5625. A narrower screen keeps the reference width when
  // widthToHeight is 0: the vertical angle (or size) grows.
  const Case cases[] = {
      {false, 60.0f, 0.0f, 1000, 2000, 66.008f},  // 2·atan(tan 30° · 0.5625 / 0.5)
      {false, 60.0f, 1.0f, 1000, 2000, 60.0f},
      {false, 60.0f, 0.5f, 1000, 2000, 63.0045f},
      {false, 60.0f, 0.0f, 1080, 1920, 60.0f},
      {false, 60.0f, 0.0f, 1920, 1080, 20.705f},  // wider than the reference: the angle shrinks
      {true, 10.0f, 0.0f, 540, 1920, 20.0f},
      {true, 10.0f, 0.5f, 540, 1920, 15.0f},
      {true, 10.0f, 1.0f, 540, 1920, 10.0f},
      {true, 10.0f, -2.0f, 540, 1920, 20.0f},  // widthToHeight clamped to 0..1
  };
  for (const Case& c : cases) {
    // The resolution is set before the scaler exists, so activation already happens on the target
    // screen. For 540 × 1920 the aspect is 0.28125, half the reference, and the size therefore
    // doubles from 10 to 20.
    engine::Screen::SetResolution(c.width, c.height);
    CameraScaler* scaler = MakeScaler(c.orthographic, c.authored, c.widthToHeight);
    SCOPED_TRACE(testing::Message() << (c.orthographic ? "orthographic " : "perspective ") << c.authored << " at "
                                    << c.width << "x" << c.height << ", widthToHeight " << c.widthToHeight);
    EXPECT_FLOAT_EQ(scaler->targetAspect, 0.5625f);
    EXPECT_FLOAT_EQ(scaler->initial, c.authored);
    EXPECT_NEAR(scaler->GetFOV(c.authored), c.expected, 0.01f);
    // Removed at once rather than at the end of a frame, so the next case does not start with two
    // cameras marked as main.
    SceneObject::DestroyImmediate(&scaler->GetSceneObject());
  }
}

// The second resolution shows that each update starts from the initial size: 10 becomes 20 on the
// narrow screen and returns to 10 at the reference aspect. Scaling the current value instead would
// leave it at 20, since the ratio there is 1.
TEST_F(CameraScalerTest, AutoUpdateAppliesTheAdaptedViewEveryFrame) {
  engine::Screen::SetResolution(540, 1920);
  MakeScaler(true, 10.0f, 0.0f, true);
  Frames(1);
  EXPECT_NEAR(camera->orthographicSize, 20.0f, 1e-4f);
  engine::Screen::SetResolution(1080, 1920);
  Frames(1);
  EXPECT_NEAR(camera->orthographicSize, 10.0f, 1e-4f);

  SceneObject::DestroyImmediate(&camera->GetSceneObject());
  // With autoUpdate off, the view must stay at the authored 10 after the screen narrows. The
  // earlier camera is destroyed first, and MakeScaler points the camera field at the new one.
  MakeScaler(true, 10.0f, 0.0f, false);
  engine::Screen::SetResolution(540, 1920);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
}

TEST_F(CameraScalerTest, CalcFovKeepsTheHalfWidthAcrossAnAspectChange) {
  EXPECT_NEAR(CameraScaler::CalcFOV(90.0f, 1.0f), 90.0f, 1e-4f);
  // The tangent of the half angle is divided by the aspect: tan 45° / 2 = 0.5, which gives about
  // 53.13 degrees. The round trip below works because dividing by 0.5625 and then by its
  // reciprocal cancels out.
  EXPECT_NEAR(CameraScaler::CalcFOV(90.0f, 2.0f), 2.0f * std::atan(0.5f) * 180.0f / 3.14159265f, 1e-3f);
  // There and back again.
  EXPECT_NEAR(CameraScaler::CalcFOV(CameraScaler::CalcFOV(60.0f, 0.5625f), 1.0f / 0.5625f), 60.0f, 1e-3f);
}

// Three frames and a later reactivation must both leave the angle at 66.009, because the
// adaptation may be applied just once. A second pass would multiply the half-angle tangent by
// 1.125 again and give about 72.3 degrees. targetFOV keeps the authored 60, not the adapted
// result.
TEST_F(CameraScalerTest, VirtualCameraLensIsAdaptedOnceBeforeItsFirstFrame) {
  engine::Screen::SetResolution(1000, 2000);
  MakeScaler(false, 60.0f, 0.0f);
  SceneObject* object = SceneObject::Create("Landscape", nullptr, false);
  auto* lens = object->AddComponent<engine::VirtualCamera>();
  lens->lens.fieldOfView = 60.0f;
  auto* adapter = object->AddComponent<VirtualCameraController>();
  object->SetActive(true);
  Frames(3);
  EXPECT_EQ(adapter->camera, lens);
  EXPECT_FLOAT_EQ(adapter->targetFOV, 60.0f);
  EXPECT_NEAR(lens->lens.fieldOfView, 66.009f, 0.01f);
  object->SetActive(false);
  object->SetActive(true);
  Frames(1);
  EXPECT_NEAR(lens->lens.fieldOfView, 66.009f, 0.01f);
}

// The main camera's projection decides which lens value is adapted. The aspect ratio doubles the
// size from 4 to 8, while the field of view stays at 60 although it is set as well.
TEST_F(CameraScalerTest, VirtualCameraUsesItsOrthographicSizeUnderAnOrthographicMainCamera) {
  engine::Screen::SetResolution(540, 1920);
  MakeScaler(true, 10.0f, 0.0f);
  SceneObject* object = SceneObject::Create("Top", nullptr, false);
  auto* lens = object->AddComponent<engine::VirtualCamera>();
  lens->lens.orthographicSize = 4.0f;
  lens->lens.fieldOfView = 60.0f;
  object->AddComponent<VirtualCameraController>();
  object->SetActive(true);
  Frames(1);
  EXPECT_NEAR(lens->lens.orthographicSize, 8.0f, 1e-4f);
  EXPECT_FLOAT_EQ(lens->lens.fieldOfView, 60.0f);
}

// ---------------------------------------------------------------------------------------
// Tactic camera placement

using TacticPlacerTest = PresentationFixture;

TEST_F(TacticPlacerTest, PlacerMovesOverTheFieldOfEachStagesEnemy) {
  MakeRecord(2);
  auto* placer = SceneObject::Create("TacticSpot")->AddComponent<TacticCameraPlacer>();
  placer->offset = Vector3(1.0f, 20.0f, -5.0f);
  placer->Init();
  Announce();
  // The announcement alone does not move the placer; it waits for a stage change. The first
  // UpdateStage selects enemy 1 at x = 10, so the offset of 1 gives 11, and the second selects
  // enemy 2 and gives 21.
  EXPECT_EQ(placer->GetTransform().Position(), Vector3::Zero());
  record->UpdateStage();
  EXPECT_EQ(placer->GetTransform().Position(), Vector3(11.0f, 20.0f, -5.0f));
  record->UpdateStage();
  EXPECT_EQ(placer->GetTransform().Position(), Vector3(21.0f, 20.0f, -5.0f));
}

// ---------------------------------------------------------------------------------------
// Event triggers

class EventTriggerTest : public PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    MakeRecord(1);
  }
  // A trigger on an inactive object, set up, then activated (its enabling initialises and
  // subscribes it), then announced like every shared behaviour of the level scene.
  template <class T>
  T* MakeTrigger(const char* name, int& fired, float delay = 0.0f, bool workDisabled = false,
                 std::function<void(T&)> configure = {}) {
    SceneObject* object = SceneObject::Create(name, nullptr, false);
    T* t = object->template AddComponent<T>();
    t->delay = delay;
    t->workDisabled = workDisabled;
    // The listener holds a reference to the caller's counter, so the counter has to outlive every
    // firing. It sits in the common list and thus counts the trigger as a whole.
    t->trigger.Add([&fired] { ++fired; });
    // Runs while the object is still inactive, so a target set here is already known when enabling
    // subscribes the trigger to it.
    if (configure) configure(*t);
    object->SetActive(true);
    // Enabling has already initialised the trigger, so this call and the announcement repeat the
    // set-up. Tests that expect one count per event therefore also show that the repetition adds
    // no second subscription.
    t->Init();
    Announce();
    return t;
  }
};

// No frame passes between raising the event and the checks, so with a delay of 0 the lists must
// run inside the call itself. The shared order vector shows that the common list comes first and
// that the list of the other result stays silent.
TEST_F(EventTriggerTest, LevelEndRunsTheCommonListThenTheListOfTheResultInTheSameCall) {
  int common = 0;
  std::vector<std::string> order;
  auto* end = MakeTrigger<OnLevelEnd>("EndScreens", common);
  end->trigger.Add([&] { order.push_back("common"); });
  end->winTrigger.Add([&] { order.push_back("win"); });
  end->loseTrigger.Add([&] { order.push_back("lose"); });
  EXPECT_TRUE(end->IsSubscribed());
  EXPECT_TRUE(end->IsInited());

  RaiseLevelEnd(true);
  EXPECT_EQ(common, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"common", "win"}));
  RaiseLevelEnd(false);
  EXPECT_EQ(common, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"common", "win", "common", "lose"}));
}

TEST_F(EventTriggerTest, DelayedTriggerRunsItsListsAfterTheDelayInRealTime) {
  int common = 0;
  int wins = 0;
  auto* end = MakeTrigger<OnLevelEnd>("EndScreens", common, 0.5f);
  end->winTrigger.Add([&] { ++wins; });
  // Stopping game time shows that the delay counts unscaled time; a scaled delay would never run
  // out here. The checks at 0.45 s and 0.55 s bracket the 0.5 s delay.
  engine::Time::SetTimeScale(0.0f);
  RaiseLevelEnd(true);
  Seconds(0.45);
  EXPECT_EQ(common, 0);
  EXPECT_EQ(wins, 0);
  Seconds(0.1);
  EXPECT_EQ(common, 1);
  EXPECT_EQ(wins, 1);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(EventTriggerTest, DelayedRunIsDroppedWhenTheTriggerIsGoneByThen) {
  int fired = 0;
  auto* end = MakeTrigger<OnLevelEnd>("EndScreens", fired, 0.5f);
  RaiseLevelEnd(true);
  // The trigger is destroyed while its run is still pending. The wait then goes well past the 0.5
  // s delay, so a run that was not dropped would have raised the counter.
  SceneObject::Destroy(end);
  Seconds(1.0);
  EXPECT_EQ(fired, 0);
}

TEST_F(EventTriggerTest, DisabledTriggerStopsFiringAndSubscribesOnceWhenEnabledAgain) {
  int fired = 0;
  auto* end = MakeTrigger<OnLevelEnd>("EndScreens", fired);
  end->SetEnabled(false);
  EXPECT_FALSE(end->IsSubscribed());
  RaiseLevelEnd(true);
  EXPECT_EQ(fired, 0);
  end->SetEnabled(true);
  // The extra off and on would reveal subscriptions that pile up: with one left over from each
  // enabling, the single event below would count more than once.
  end->SetEnabled(false);
  end->SetEnabled(true);
  RaiseLevelEnd(true);
  EXPECT_EQ(fired, 1);
}

// Covers a disabled component and then an inactive object as well, with one event in each state.
// After both are switched on again, one more event must bring the count to 3, not 4, so enabling
// adds no second subscription when the first was kept.
TEST_F(EventTriggerTest, WorkDisabledTriggerKeepsListeningWhileDisabledOrInactive) {
  int fired = 0;
  auto* end = MakeTrigger<OnLevelEnd>("EndScreens", fired, 0.0f, true);
  end->SetEnabled(false);
  RaiseLevelEnd(false);
  end->GetSceneObject().SetActive(false);
  RaiseLevelEnd(false);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(end->IsSubscribed());
  end->GetSceneObject().SetActive(true);
  end->SetEnabled(true);
  RaiseLevelEnd(false);
  EXPECT_EQ(fired, 3);
}

// Being initialised and being subscribed are separate states: Init and the announcement reach the
// trigger while its object is inactive, yet the event in between is ignored until activation
// subscribes it.
TEST_F(EventTriggerTest, TriggerAnnouncedBeforeItIsEnabledSubscribesOnEnabling) {
  int fired = 0;
  SceneObject* object = SceneObject::Create("Late", nullptr, false);
  auto* end = object->AddComponent<OnLevelEnd>();
  end->trigger.Add([&] { ++fired; });
  end->Init();
  Announce();
  EXPECT_TRUE(end->IsInited());
  EXPECT_FALSE(end->IsSubscribed());
  RaiseLevelEnd(true);
  EXPECT_EQ(fired, 0);
  object->SetActive(true);
  RaiseLevelEnd(true);
  EXPECT_EQ(fired, 1);
}

// Each trigger listens to one event of its source. OnAmmoHit and OnAmmoEndReached share the same
// ammo, so their separate counts, and the hit count that stays at 1 after a miss, show that they
// do not react to each other's events.
TEST_F(EventTriggerTest, ObjectTriggersFireOnceOnTheirSourceAndLetGoOfItWhenDestroyed) {
  SceneObject* ship = SceneObject::Create("Ship");
  auto* hull = ship->AddComponent<ShipController>();
  auto* launcher = SceneObject::Create("Cannon")->AddComponent<BaseLauncherController>();
  auto* ammo = SceneObject::Create("Ball")->AddComponent<BaseAmmoController>();

  int damaged = 0, launched = 0, hit = 0, ended = 0;
  auto* onDamage = MakeTrigger<OnShipDamaged>("OnDamage", damaged, 0.0f, false, [&](auto& t) { t.target = hull; });
  auto* onLaunch =
      MakeTrigger<OnLauncherLaunch>("OnLaunch", launched, 0.0f, false, [&](auto& t) { t.target = launcher; });
  auto* onHit = MakeTrigger<OnAmmoHit>("OnHit", hit, 0.0f, false, [&](auto& t) { t.target = ammo; });
  auto* onEnd = MakeTrigger<OnAmmoEndReached>("OnEnd", ended, 0.0f, false, [&](auto& t) { t.target = ammo; });

  hull->onDamageReceived.Invoke(hull);
  launcher->onLaunch.Invoke();
  ammo->onHited.Invoke();
  ammo->onEndReached.Invoke();
  EXPECT_EQ(damaged, 1);
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(hit, 1);
  EXPECT_EQ(ended, 1);
  ammo->onMissed.Invoke();
  EXPECT_EQ(hit, 1);

  for (engine::Component* t : std::vector<engine::Component*>{onDamage, onLaunch, onHit, onEnd}) {
    SceneObject::Destroy(t);
  }
  // The sources outlive their triggers here, so the listener counts must fall to 0 after the frame
  // in which the triggers go. A listener left behind would call into a destroyed component the
  // next time the source invoked its event.
  Frames(1);
  EXPECT_EQ(hull->onDamageReceived.Count(), 0u);
  EXPECT_EQ(launcher->onLaunch.Count(), 0u);
  EXPECT_EQ(ammo->onHited.Count(), 0u);
  EXPECT_EQ(ammo->onEndReached.Count(), 0u);
}

TEST_F(EventTriggerTest, LifetimeTriggersFireOnTheirMomentsOfTheObjectsLife) {
  SceneObject* object = SceneObject::Create("Effects", nullptr, false);
  int awake = 0, enabled = 0, disabled = 0, started = 0;
  object->AddComponent<OnAwake>()->trigger.Add([&] { ++awake; });
  object->AddComponent<OnEnabled>()->trigger.Add([&] { ++enabled; });
  object->AddComponent<OnDisabled>()->trigger.Add([&] { ++disabled; });
  object->AddComponent<OnStart>()->trigger.Add([&] { ++started; });
  EXPECT_EQ(awake + enabled + disabled + started, 0);

  object->SetActive(true);
  EXPECT_EQ(awake, 1);
  EXPECT_EQ(enabled, 1);
  // Awake and enabled fire within SetActive, whereas start waits for the next frame. Switching the
  // object off and on repeats just the enabled and disabled moments, so awake and start stay at 1.
  EXPECT_EQ(started, 0);
  Frames(1);
  EXPECT_EQ(started, 1);
  object->SetActive(false);
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(awake, 1);
  EXPECT_EQ(enabled, 2);
  EXPECT_EQ(disabled, 1);
  EXPECT_EQ(started, 1);
  // Destroyed while the counters are still in scope, because the listeners refer to these locals
  // and tearing down an active object could still run the disabled list.
  SceneObject::DestroyImmediate(object);
}

TEST_F(EventTriggerTest, LifetimeTriggerWithADelayFiresThatLater) {
  SceneObject* object = SceneObject::Create("Effects", nullptr, false);
  auto* onEnabled = object->AddComponent<OnEnabled>();
  int fired = 0;
  onEnabled->trigger.Add([&] { ++fired; });
  onEnabled->delay = 0.5f;
  object->SetActive(true);
  EXPECT_EQ(fired, 0);
  Seconds(0.45);
  EXPECT_EQ(fired, 0);
  Seconds(0.1);
  EXPECT_EQ(fired, 1);
}

// ---------------------------------------------------------------------------------------
// Opponent character animation

std::shared_ptr<engine::AnimatorController> CharacterMachine() {
  auto machine = std::make_shared<engine::AnimatorController>("Character");
  machine->AddBool("SelfTurn").AddInteger("SadType", -1).AddInteger("JoyType", -1);
  for (const char* trigger : {"IsTurnStarted", "IsTurnEnded", "IsSelfShipHited", "IsOtherShipHited", "IsBored",
                              "IsWin", "IsLose"}) {
    machine->AddTrigger(trigger);
  }
  machine->AddState("Idle", 1.0f, true);
  return machine;
}

class CharacterAnimationTest : public PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    // A fixed seed makes the drawn reactions the same on each run. Two enemies are needed because
    // one test moves on to a later stage. The character is neither initialised nor sent the record
    // here; it gets both by itself while StartBattle lets time pass.
    engine::Random::Seed(7);
    MakeRecord(2);
    SceneObject* object = SceneObject::Create("Character", nullptr, false);
    animator = object->AddComponent<engine::Animator>();
    animator->SetController(CharacterMachine());
    character = object->AddComponent<AnimatorController>();
    character->getBoredDelay = 5.0f;
    object->SetActive(true);
  }
  // Whether the trigger was set since the last call, which clears it.
  bool Took(const char* trigger) {
    bool set = animator->IsTriggerSet(trigger);
    animator->ResetTrigger(trigger);
    return set;
  }

  engine::Animator* animator = nullptr;
  AnimatorController* character = nullptr;
};

TEST_F(CharacterAnimationTest, TurnsSetWhoseTurnItIsAndStartAndEndTriggers) {
  EXPECT_EQ(character->animator, animator);
  EXPECT_FALSE(character->isInited);
  StartBattle();
  EXPECT_TRUE(character->isInited);
  EXPECT_EQ(character->shared, record.get());
  EXPECT_TRUE(character->isTurnStarted);
  EXPECT_TRUE(Took("IsTurnStarted"));
  // SelfTurn is seen from the opponent's side, so it is false in the human's turn and true in the
  // turn of Player(1).
  EXPECT_FALSE(animator->GetBool("SelfTurn"));

  FinishTurn(record->HumanPlayer());
  EXPECT_TRUE(Took("IsTurnEnded"));
  EXPECT_TRUE(Took("IsTurnStarted"));
  EXPECT_TRUE(animator->GetBool("SelfTurn"));

  record->Player(1)->Launch({});
  // Shorter than FinishTurn on purpose: 0.15 s covers the 0.1 s end delay but not the start delay
  // that follows, so the check falls into the gap where no turn is running.
  Seconds(0.15);
  EXPECT_TRUE(Took("IsTurnEnded"));
  EXPECT_FALSE(character->isTurnStarted);
}

TEST_F(CharacterAnimationTest, HitsOnEitherSideSetASadOrJoyfulReaction) {
  StartBattle();
  // Damage to an enemy fleet counts as the character's own loss and sets a sad type; damage to the
  // human fleet sets a joyful one. Took has cleared both triggers by the time Player(2) is hit, so
  // the last check cannot pass on an old one.
  record->Player(1)->HandleDamage(nullptr);
  EXPECT_TRUE(Took("IsSelfShipHited"));
  EXPECT_FALSE(Took("IsOtherShipHited"));
  int sad = animator->GetInteger("SadType");
  EXPECT_TRUE(sad == 0 || sad == 1) << sad;

  record->HumanPlayer()->HandleDamage(nullptr);
  EXPECT_TRUE(Took("IsOtherShipHited"));
  EXPECT_FALSE(Took("IsSelfShipHited"));
  int joy = animator->GetInteger("JoyType");
  EXPECT_TRUE(joy == 0 || joy == 1) << joy;

  // The fleet of a later stage is the character's own as well.
  record->UpdateStage();
  record->UpdateStage();
  record->Player(2)->HandleDamage(nullptr);
  EXPECT_TRUE(Took("IsSelfShipHited"));
}

TEST_F(CharacterAnimationTest, BothReactionKindsAreDrawn) {
  StartBattle();
  bool seen[2] = {false, false};
  for (int i = 0; i < 40; ++i) {
    record->Player(1)->HandleDamage(nullptr);
    // The drawn type is used as an array index, so each hit has to leave 0 or 1 here; the
    // machine's initial -1 would lie outside the array. Forty draws give both kinds ample chance
    // to appear.
    seen[animator->GetInteger("SadType")] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(CharacterAnimationTest, BoredEveryDelayOfARunningTurnWithoutAHumanAction) {
  Seconds(6.0);
  EXPECT_FALSE(Took("IsBored"));  // no turn runs yet
  StartBattle();
  // StartBattle has already used about 0.1 s of the turn, so this reaches about 4.8 s, just short
  // of the 5 s delay, and the next 0.4 s crosses it. Another 4.5 s reaches about 9.7 s, before the
  // second interval ends at 10 s.
  Seconds(4.7);
  EXPECT_FALSE(Took("IsBored"));
  Seconds(0.4);
  EXPECT_TRUE(Took("IsBored"));
  Seconds(4.5);
  EXPECT_FALSE(Took("IsBored"));
  // The action restarts the count at about 9.7 s. Without that, boredom would come 0.3 s later;
  // with it, 4.9 s stays quiet and the further 0.2 s passes the full delay.
  Raise(EventsGame::OnHumanAction);
  Seconds(4.9);
  EXPECT_FALSE(Took("IsBored"));
  Seconds(0.2);
  EXPECT_TRUE(Took("IsBored"));

  // Once the computer's turn has ended and no other follows, the character stays calm.
  FinishTurn(record->HumanPlayer());
  // Called before the volley so that the end of the computer's turn does not lead into a human
  // one. The 6 s wait is longer than the boredom delay, so a turn still counted as running would
  // show.
  turns->EndTurn();
  record->Player(1)->Launch({});
  Seconds(6.0);
  EXPECT_FALSE(character->isTurnStarted);
  EXPECT_FALSE(Took("IsBored"));
}

// No battle is started, so the reaction to the result needs no running turn. JoyType staying at -1
// after the first event shows that losing draws a sad type alone; the second event then covers the
// opposite result.
TEST_F(CharacterAnimationTest, LevelEndMakesTheCharacterLoseWhenThePlayerWins) {
  RaiseLevelEnd(true);
  EXPECT_TRUE(Took("IsLose"));
  EXPECT_FALSE(Took("IsWin"));
  EXPECT_GE(animator->GetInteger("SadType"), 0);
  EXPECT_EQ(animator->GetInteger("JoyType"), -1);
  RaiseLevelEnd(false);
  EXPECT_TRUE(Took("IsWin"));
  EXPECT_FALSE(Took("IsLose"));
  EXPECT_GE(animator->GetInteger("JoyType"), 0);
}

// ---------------------------------------------------------------------------------------
// Trigger reset of an animation state

using TriggerReseterTest = salvo_test::EngineTest;

TEST_F(TriggerReseterTest, EnteringTheStateResetsItsNamedTriggersOnly) {
  auto machine = std::make_shared<engine::AnimatorController>("Reset");
  machine->AddTrigger("Go").AddTrigger("IsBored").AddTrigger("IsWin").AddTrigger("Other");
  machine->AddState("Idle");
  auto reseter = std::make_shared<TriggerReseter>();
  reseter->triggers = {"IsBored", "IsWin"};
  machine->AddState("Reacting").AddBehaviour(reseter);
  machine->AddTransition("Idle", "Reacting").When(engine::AnimatorCondition::TriggerSet("Go"));
  // Both directions use the same trigger, so each Go set by the test is meant to carry the machine
  // one state further, from Idle to Reacting and then back.
  machine->AddTransition("Reacting", "Idle").When(engine::AnimatorCondition::TriggerSet("Go"));

  auto* animator = SceneObject::Create("Character")->AddComponent<engine::Animator>();
  animator->SetController(machine);
  // A step of zero length lets the machine settle in Idle before any trigger is set, so the first
  // Go starts from a known state.
  animator->Step(0.0f);
  // The second round shows that the reset happens on each entry, not just the first. Other is not
  // in the reseter's list and must survive, even though it is set in the same step.
  for (int round = 0; round < 2; ++round) {
    animator->SetTrigger("IsBored");
    animator->SetTrigger("IsWin");
    animator->SetTrigger("Other");
    animator->SetTrigger("Go");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Reacting"));
    EXPECT_FALSE(animator->IsTriggerSet("IsBored"));
    EXPECT_FALSE(animator->IsTriggerSet("IsWin"));
    EXPECT_TRUE(animator->IsTriggerSet("Other"));
    animator->SetTrigger("IsBored");
    animator->SetTrigger("Go");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->IsTriggerSet("IsBored"));  // Idle carries no reset
    animator->ResetTrigger("IsBored");
  }
}

// ---------------------------------------------------------------------------------------
// Effect spawner

class FXSpawnerTest : public salvo_test::EngineTest {
 protected:
  // The root effect lasts 0.5 s and its child 2 s, so the tests can tell which of the two decides
  // when the copy returns. The template is registered before the pool that refers to it by name is
  // created.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Templates::Register("Splash", [](SceneObject& root) {
      root.AddComponent<ParticleEffect>()->duration = 0.5f;
      SceneObject::Create("Spray", &root.GetTransform())->AddComponent<ParticleEffect>()->duration = 2.0f;
    });
    using Core::Pool::PoolData;
    pool = SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(std::vector<PoolData>{
        PoolData("Splash", Core::Pool::PoolRoot::Template("Splash"), Core::Pool::PoolSettings{1, 1, false})});
    spot = SceneObject::Create("Spot");
    spot->GetTransform().SetPosition(Vector3(3.0f, 0.0f, -2.0f));
    spawner = spot->AddComponent<FXSpawnerController>();
    // Reset fills in the spawner's own transform as the spot, as the first test checks; the id set
    // afterwards has to match the name under which the pool holds the effect.
    spawner->Reset();
    spawner->id = "Splash";
  }
  void TearDown() override {
    // Templates are registered in static state, so they are cleared to keep this one out of later
    // tests.
    engine::Templates::Clear();
    EngineTest::TearDown();
  }
  Core::Pool::ObjectsPool* pool = nullptr;
  SceneObject* spot = nullptr;
  FXSpawnerController* spawner = nullptr;
};

TEST_F(FXSpawnerTest, SpawnedEffectPlaysAtTheSpotAndGoesBackAfterItsMainDuration) {
  EXPECT_EQ(spawner->spot, &spot->GetTransform());
  spawner->Spawn();
  ASSERT_EQ(pool->FreeCount("Splash"), 0u);
  std::vector<ParticleEffect*> effects = engine::FindComponents<ParticleEffect>(false);
  ASSERT_EQ(effects.size(), 2u);
  for (ParticleEffect* effect : effects) EXPECT_TRUE(effect->IsPlaying());
  SceneObject& copy = effects[0]->GetSceneObject();  // the root comes first, its spray below
  ASSERT_EQ(effects[1]->GetSceneObject().Parent(), &copy);
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(3.0f, 0.0f, -2.0f));
  EXPECT_EQ(copy.GetTransform().Parent(), nullptr);  // parentin off

  Seconds(0.45);
  EXPECT_EQ(pool->FreeCount("Splash"), 0u);
  // At about 0.55 s the root's 0.5 s are over while the spray still has most of its 2 s left, yet
  // the copy must already be back. It is deactivated rather than destroyed, which is why the
  // reference can still be read.
  Seconds(0.1);
  EXPECT_EQ(pool->FreeCount("Splash"), 1u);
  EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(FXSpawnerTest, EffectKeptWithoutKillAndParentedToTheSpotWithParentin) {
  spawner->kill = false;
  spawner->parentin = true;
  spawner->Spawn();
  ASSERT_EQ(pool->FreeCount("Splash"), 0u);
  // Three seconds outlast both the root and the spray, so an effect that is still out of the pool
  // was kept because kill is off, not because something was still playing.
  Seconds(3.0);
  EXPECT_EQ(pool->FreeCount("Splash"), 0u);
  std::vector<ParticleEffect*> effects = engine::FindComponents<ParticleEffect>(false);
  ASSERT_FALSE(effects.empty());
  bool underSpot = false;
  for (ParticleEffect* effect : effects) {
    // Climbs from each effect to the top of its hierarchy, so the spot is found whether it is the
    // direct parent, as for the root, or further up, as for the spray.
    for (const engine::Transform* t = &effect->GetTransform(); t; t = t->Parent()) underSpot |= t == &spot->GetTransform();
  }
  EXPECT_TRUE(underSpot);
}

}  // namespace
