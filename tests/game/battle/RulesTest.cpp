// The rules' decision of a level: taken once, whatever sinks after it.
#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "game/battle/DefaultRules.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/records/LevelSettings.h"
#include "game/records/ShipData.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/support/EngineTest.h"

namespace {

// Fills the placer slot that a side's constructor takes. It never raises onShipsPlaced, so a
// placement started with it would not end.
class IdlePlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController*, const std::vector<ShipController*>&) override {}
};

class RulesTest : public salvo_test::EngineTest {
 protected:
  // A one-stage level: one ship of health 1 per side, the battle at stage 1.
  void Build() {
    // Build runs once per case within a single test, so the decisions of the previous case have to
    // be dropped here.
    decisions.clear();
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    engine::AssetDatabase::AddFile("L.json", R"({"type": "LevelSettings", "ships": [{"ships": ["Boat"]}]})");
    auto boat = std::make_unique<ShipData>();
    boat->health = 1.0f;
    // Both ships share this one record, so they start with equal health and one hit of 1 sinks
    // either.
    ShipData* data = engine::AssetDatabase::Adopt(std::move(boat));
    humanShip = MakeShip("Human", data);
    enemyShip = MakeShip("Enemy", data);
    std::vector<std::unique_ptr<PlayerEntity>> sides;
    sides.push_back(std::make_unique<PlayerEntity>(nullptr, EPlayerType::Human, std::vector<ShipController*>{humanShip},
                                                   std::make_unique<IdlePlacer>(), nullptr));
    sides.push_back(std::make_unique<PlayerEntity>(nullptr, EPlayerType::AI, std::vector<ShipController*>{enemyShip},
                                                   std::make_unique<IdlePlacer>(), nullptr));
    record = std::make_unique<SharedData>(std::move(sides), std::vector<BaseFieldController*>{nullptr, nullptr},
                                          engine::AssetDatabase::FindAs<LevelSettings>("L"), nullptr,
                                          std::make_unique<DefaultRules>());
    // The record owns the rules, so this pointer is valid no longer than `record`.
    rules = record->GameRules();
    rules->Init(record.get());
    // A new record stands at stage 0, where the current enemy is still player 0, the human. One
    // step makes it player 1, the AI side.
    record->UpdateStage();
    rules->onWin.Add([this] { decisions.push_back("won"); });
    rules->onLose.Add([this] { decisions.push_back("lost"); });
  }

  static ShipController* MakeShip(const char* name, ShipData* data) {
    engine::LifecycleBatch batch;
    auto* ship = engine::SceneObject::Create(name)->AddComponent<ShipController>();
    ship->data = data;
    return ship;
  }

  std::unique_ptr<SharedData> record;
  DefaultRules* rules = nullptr;
  ShipController* humanShip = nullptr;
  ShipController* enemyShip = nullptr;
  std::vector<std::string> decisions;
};

TEST_F(RulesTest, BothLastShipsSinkingInOneFrameDecideTheLevelOnceByTheFirstSinking) {
  struct Case {
    bool enemyFirst;
    const char* decision;
  };
  for (Case c : {Case{true, "won"}, Case{false, "lost"}}) {
    Build();
    // Both ships are sunk before the rules hear of either, so the ships' state is the same in both
    // cases and cannot tell them apart. The order of the two notifications below has to decide.
    humanShip->ReceiveDamage(1.0f);
    enemyShip->ReceiveDamage(1.0f);
    PlayerEntity* first = c.enemyFirst ? record->AIPlayer() : record->HumanPlayer();
    PlayerEntity* second = c.enemyFirst ? record->HumanPlayer() : record->AIPlayer();
    // Called directly so that the case sets the order: enemy first gives "won", human first gives
    // "lost".
    rules->HandleShipDestroy(first, c.enemyFirst ? enemyShip : humanShip);
    rules->HandleShipDestroy(second, c.enemyFirst ? humanShip : enemyShip);
    // The frames give a late second decision time to arrive; the comparison with a one-entry list
    // would then fail.
    Frames(2);
    EXPECT_EQ(decisions, (std::vector<std::string>{c.decision})) << c.decision;
    // Released before the engine is reset, since its sides point at ships in the scene. `rules`
    // and the ship pointers are stale from here until Build sets them again.
    record.reset();
    engine::EngineRuntime::Reset();
  }
}

}  // namespace
