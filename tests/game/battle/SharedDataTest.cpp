// The level record (stages, the opposite side, the sides it is handed to) and the base through which
// scene components receive it.

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/BaseRules.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedBehaviour.h"
#include "game/battle/SharedData.h"
#include "game/ships/IShipPlacer.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;

namespace {

// Gives each side a placer that is not null but places nothing, so these tests need no field or
// ships.
class IdlePlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController*, const std::vector<ShipController*>&) override {}
};

class IdleRules : public BaseRules {
 public:
  void InvokeStart() override {}
};

// Records what a component sees at the moment the record reaches it. SharedBehaviour runs OnInit
// when the record arrives, so inits stays 0 for a component that was never reached.
class CountingBehaviour : public SharedBehaviour {
 public:
  int inits = 0;
  bool activeAtInit = false;
  SharedData* seen = nullptr;

 protected:
  void OnInit() override {
    ++inits;
    seen = sharedData.Get();
    // Sampled inside the call because the test must know whether the object was active at
    // delivery, not afterwards.
    activeAtInit = GetSceneObject().ActiveInHierarchy();
  }
};

// Puts the human at index 0 and the enemies after it, so MakeRecord(2) gives Player(0) as the
// human and Player(1) and Player(2) as enemies. The stage test relies on this layout.
std::unique_ptr<SharedData> MakeRecord(int enemies) {
  std::vector<std::unique_ptr<PlayerEntity>> players;
  players.push_back(std::make_unique<PlayerEntity>(nullptr, EPlayerType::Human, std::vector<ShipController*>{},
                                                   std::make_unique<IdlePlacer>(), nullptr));
  for (int i = 0; i < enemies; ++i) {
    players.push_back(std::make_unique<PlayerEntity>(nullptr, EPlayerType::AI, std::vector<ShipController*>{},
                                                     std::make_unique<IdlePlacer>(), nullptr));
  }
  return std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{}, nullptr, nullptr,
                                      std::make_unique<IdleRules>());
}

using SharedDataTest = salvo_test::EngineTest;

// The stage number picks the human's opponent: at stage 0 that is index 0, the human itself, and
// after one and two updates it is Player(1) and Player(2). Seen from an enemy the answer is the
// human, even for Player(1) once stage 2 has moved past it.
TEST_F(SharedDataTest, CurrentEnemyFollowsTheStageAndEnemiesAlwaysFaceTheHuman) {
  auto data = MakeRecord(2);
  int updates = 0;
  data->onStageUpdated.Add([&] { ++updates; });
  PlayerEntity* human = data->HumanPlayer();
  EXPECT_EQ(data->Stage(), 0);
  EXPECT_EQ(data->AIPlayer(), human);
  EXPECT_EQ(data->GetOpositePlayer(human), human);

  data->UpdateStage();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(data->AIPlayer(), data->Player(1));
  EXPECT_EQ(data->GetOpositePlayer(human), data->Player(1));
  data->UpdateStage();
  EXPECT_EQ(data->GetOpositePlayer(human), data->Player(2));
  EXPECT_EQ(data->GetOpositePlayer(data->Player(1)), human);
  EXPECT_EQ(data->GetOpositePlayer(data->Player(2)), human);
  EXPECT_EQ(updates, 2);
}

// The record is handed down to its sides (and through them to their ships), never looked up.
TEST_F(SharedDataTest, EverySideIsGivenTheRecordItJoins) {
  auto record = MakeRecord(2);
  for (PlayerEntity* side : record->Players()) EXPECT_EQ(side->GetSharedData(), record.get());
  // Index 3 is one past the end of a record with three sides, so this covers a side that joins
  // after construction.
  record->SetPlayer(3, std::make_unique<PlayerEntity>(nullptr, EPlayerType::AI, std::vector<ShipController*>{},
                                                      std::make_unique<IdlePlacer>(), nullptr));
  EXPECT_EQ(record->Player(3)->GetSharedData(), record.get());
}

class SharedBehaviourTest : public salvo_test::EngineTest {
 protected:
  CountingBehaviour* Make(const char* name) { return SceneObject::Create(name)->AddComponent<CountingBehaviour>(); }
  void Announce(SharedData* data) {
    EventisOrrinExtension::OnEvent(sender, EventsGame::OnSharedDataCreated, data);
  }
  void SetUp() override {
    EngineTest::SetUp();
    // The sender is only the origin of the event; Init is not called on it.
    sender = SceneObject::Create("Level")->AddComponent<CountingBehaviour>();
  }
  CountingBehaviour* sender = nullptr;
};

// Init alone leaves the component waiting. The announcement completes it even on an inactive
// object, and neither the repeated Init nor the second announcement runs OnInit again.
TEST_F(SharedBehaviourTest, InactiveComponentReceivesTheRecordOnceAndInitsOnce) {
  auto data = MakeRecord(1);
  CountingBehaviour* a = Make("A");
  a->Init();
  a->Init();
  a->GetSceneObject().SetActive(false);
  EXPECT_FALSE(a->IsInited());
  Announce(data.get());
  EXPECT_TRUE(a->IsInited());
  EXPECT_EQ(a->inits, 1);
  EXPECT_EQ(a->seen, data.get());
  EXPECT_FALSE(a->activeAtInit);
  Announce(data.get());
  EXPECT_EQ(a->inits, 1);
}

TEST_F(SharedBehaviourTest, ComponentNotSubscribedBeforeTheAnnouncementNeverInits) {
  auto data = MakeRecord(1);
  CountingBehaviour* early = Make("Early");
  early->Init();
  Announce(data.get());
  // Late is created without calling Init, so it is not subscribed and even the second announcement
  // passes it by.
  CountingBehaviour* late = Make("Late");
  Announce(data.get());
  EXPECT_EQ(early->inits, 1);
  EXPECT_FALSE(late->IsInited());
  EXPECT_EQ(late->inits, 0);
  EXPECT_EQ(late->GetSharedData(), nullptr);
}

}  // namespace
