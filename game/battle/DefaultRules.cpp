#include "game/battle/DefaultRules.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/prefs/PrefsBool.h"
#include "framework/util/DummyBehaviour.h"
#include "game/records/EventsGame.h"
#include "game/records/FieldData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/BaseFieldController.h"
#include "game/field/BaseNode.h"
#include "game/ships/ShipController.h"

namespace {

// Height of the box that looks for a ship on a cell: the cell's area is flat, and a flat box
// that only touches a ship's hull does not count as overlapping it.
constexpr float kHitBoxHalfHeight = 1.0f;

engine::Vector2 CellSize(const SharedData* data) {
  const LevelSettings* settings = data ? data->Settings() : nullptr;
  const FieldData* field = settings ? settings->GetFieldData() : nullptr;
  return field ? field->CellSize() : engine::Vector2{1, 1};
}

ShipController* ShipAbove(engine::Collider* collider) {
  return collider ? collider->GetSceneObject().GetComponentInParent<ShipController>(true) : nullptr;
}

}  // namespace

void DefaultRules::Init(SharedData* sharedData) {
  BaseRules::Init(sharedData);
  engine::SceneObject* host = engine::SceneObject::Create("RULES_SERVICE");
  service = host->AddComponent<DummyBehaviour>();
}

void DefaultRules::InvokeStart() {
  for (PlayerEntity* player : data->Players()) player->onShipsDestroyed.Add(this, &DefaultRules::HandleShipDestroy);
  data->UpdateStage();
  IFleetPhase* phase = fleetPhase.Get();
  if (phase) {
    phase->FightPressed().Add(this, &DefaultRules::HandleFight);
    phase->Open();
  }
  auto* shootingTutorial = Zarn::HandyPrefs::PrefsBool::Create("TUT_SHOOT", false);
  if (shootingTutorial && !shootingTutorial->Value()) {
    EventisOrrinExtension::OnEvent(phase ? phase->FightSender() : nullptr, EventsGame::OnFightPressed);
  }
}

void DefaultRules::HandleFight() {
  if (IFleetPhase* phase = fleetPhase.Get()) phase->Close();
  if (DummyBehaviour* host = service.Get()) host->StartRoutine(PlaceShips());
}

engine::Routine DefaultRules::PlaceShips() {
  PlayerEntity* human = data->HumanPlayer();
  PlayerEntity* enemy = data->AIPlayer();
  human->StartPlacing(data->Field(static_cast<std::size_t>(data->Stage() - 1)));
  enemy->StartPlacing();
  co_await engine::WaitUntil{[human, enemy] { return human->IsShipPlaced() && enemy->IsShipPlaced(); }};
  HandleCoinResult(true);
}

void DefaultRules::HandleCoinResult(bool result) {
  if (IFleetPhase* phase = fleetPhase.Get()) phase->HideCoinToss();
  TurnManager* turns = TurnManager::Instance();
  if (!turns) return;
  turns->SetAscendingOrder(result);
  turns->StartTurn({data->HumanPlayer(), data->AIPlayer()});
}

void DefaultRules::HandleShipDestroy(PlayerEntity* player, ShipController* ship) {
  if (player->IsHasAliveShips()) return;
  int lastStage = static_cast<int>(data->Settings()->EnemyShips().size());
  if (data->Stage() == lastStage || player == data->HumanPlayer()) {
    InvokeEnd(player == data->AIPlayer());
    return;
  }
  if (TurnManager* turns = TurnManager::Instance()) {
    turns->EndTurn();
    turns->DropQueue();
  }
  if (DummyBehaviour* host = service.Get()) host->StartRoutine(NextStage());
}

engine::Routine DefaultRules::NextStage() {
  co_await engine::WaitUntil{[this] { return !IsTurnInProgress() && !IsSinkingInProgress(); }};
  if (endResolved) co_return;
  data->UpdateStage();
  co_await PlaceShips();
}

bool DefaultRules::IsSinkingInProgress() const {
  for (std::size_t i = 0; i < data->PlayerCount(); ++i) {
    PlayerEntity* player = data->Player(i);
    if (!player) continue;
    for (ShipController* ship : player->EachShip()) {
      if (ship->IsSinking()) return true;
    }
  }
  return false;
}

bool DefaultRules::IsTurnInProgress() const {
  for (std::size_t i = 0; i < data->PlayerCount(); ++i) {
    PlayerEntity* player = data->Player(i);
    if (player && player->IsTurnContinues()) return true;
  }
  return false;
}

void DefaultRules::InvokeEnd(bool result) {
  if (TurnManager* turns = TurnManager::Instance()) turns->EndTurn();
  if (endResolved) return;
  endResolved = true;
  // The rest of the deciding volley lands with the decision: nothing waits for it, and the
  // end screen's buttons would otherwise cut it short, or not, as the player is quick.
  for (std::size_t i = 0; i < data->PlayerCount(); ++i) {
    if (PlayerEntity* player = data->Player(i)) player->LandInFlight();
  }
  if (result) {
    InvokeWin();
  } else {
    InvokeLose();
  }
}

bool DefaultRules::ValidateHit(engine::Vector3 target) {
  ShipController* ship = GetHitTarget(target);
  if (!ship) return false;
  ship->ReceiveDamage(1.0f);
  return true;
}

ShipController* DefaultRules::GetHitTarget(engine::Vector3 target) {
  BaseFieldController* field = nullptr;
  for (std::size_t i = 0; i < data->FieldCount() && !field; ++i) {
    BaseFieldController* f = data->Field(i);
    if (f && f->IsInnerSpot(target)) field = f;
  }
  BaseNode* cell = field ? field->GetNode(target) : nullptr;
  if (!cell) return nullptr;
  engine::Vector2 cellSize = CellSize(data.Get());
  engine::Vector3 halfExtents{cellSize.x / 2, kHitBoxHalfHeight, cellSize.y / 2};
  engine::Physics::OverlapBox(cell->Position(), halfExtents, cell->GetTransform().Rotation(),
                              GameSettings::Instance()->ShipMask(), overlaps);
  return overlaps.empty() ? nullptr : ShipAbove(overlaps.front().Get());
}

bool DefaultRules::ValidateShipSpot(ShipController* ship) {
  engine::Collider* own = ship ? ship->Collider() : nullptr;
  if (!own) return false;
  engine::Bounds bounds = own->WorldBounds();
  engine::Vector2 cellSize = CellSize(data.Get());
  float clearance = GameSettings::Instance()->ShipsClearence();
  engine::Vector3 halfExtents = bounds.extents + engine::Vector3{cellSize.x, 1.0f, cellSize.y} * clearance;
  engine::Physics::OverlapBox(bounds.center, halfExtents, engine::Quaternion::Identity(),
                              GameSettings::Instance()->ShipMask(), overlaps);
  if (overlaps.empty()) return true;
  return overlaps.size() == 1 && ShipAbove(overlaps.front().Get()) == ship;
}

RandomShipPlacer::SpotValidator DefaultRules::SpotValidator() {
  return [rules = engine::Ref<DefaultRules>(this)](ShipController* ship) {
    DefaultRules* alive = rules.Get();
    return alive && alive->ValidateShipSpot(ship);
  };
}
