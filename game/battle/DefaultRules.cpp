#include "game/battle/DefaultRules.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/events/EventisOrrinExtension.h"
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
#include "game/field/GridScale.h"
#include "game/ships/ShipController.h"

namespace {

// Height of the box that looks for a ship on a cell: the cell's area is flat, and a flat box
// that only touches a ship's hull does not count as overlapping it.
constexpr float kHitBoxHalfHeight = 1.0f;

// Falls back to a cell of 1 by 1 when the record, its settings or the field data is missing.
engine::Vector2 CellSize(const SharedData* data) {
  const LevelSettings* settings = data ? data->Settings() : nullptr;
  const FieldData* field = settings ? settings->GetFieldData() : nullptr;
  return field ? field->CellSize() : engine::Vector2{1, 1};
}

// The box of whole cells a hull stands on (its GridScale footprint about the hull's centre),
// as tall as the hull.
engine::Bounds Footprint(const engine::Bounds& hull, engine::Vector2 cellSize) {
  const engine::Vector2Int cells = GridScale::GetScale(hull);
  engine::Bounds box = hull;
  box.extents.x = static_cast<float>(cells.x) * cellSize.x * 0.5f;
  box.extents.z = static_cast<float>(cells.y) * cellSize.y * 0.5f;
  return box;
}

// Whether two boxes are apart on the ground: a gap, or faces that only touch within float
// noise, along x or z (heights do not matter: a ship bobs).
bool Separated(const engine::Bounds& a, const engine::Bounds& b) {
  constexpr float kTouch = 1e-3f;  // world units
  const engine::Vector3 gap = engine::Vector3{std::fabs(a.center.x - b.center.x), 0.0f, std::fabs(a.center.z - b.center.z)} -
                              (a.extents + b.extents);
  return gap.x >= -kTouch || gap.z >= -kTouch;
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
  // Without a fleet phase there is no shop whose Fight could be pressed.
  if (!phase || !phase->ShootingLessonPassed()) {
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
  // Stages count from 1 and fields from 0, so at stage 2 the human fleet is placed on Field(1).
  human->StartPlacing(data->Field(static_cast<std::size_t>(data->Stage() - 1)));
  enemy->StartPlacing();
  co_await engine::WaitUntil{[human, enemy] { return human->IsShipPlaced() && enemy->IsShipPlaced(); }};
  // No toss is drawn: true is passed on as ascending order for the list of human side, then
  // computer side.
  HandleCoinResult(true);
}

void DefaultRules::HandleCoinResult(bool result) {
  if (IFleetPhase* phase = fleetPhase.Get()) phase->HideCoinToss();
  TurnManager* turns = TurnManager::Instance();
  if (!turns) return;
  turns->SetAscendingOrder(result);
  turns->StartTurn({data->HumanPlayer(), data->AIPlayer()});
}

// Acts only when the side has no ship left alive. With three enemy fleets, losing the one of stage
// 2 leads to NextStage and losing the one of stage 3 to InvokeEnd(true); the human side's loss
// gives InvokeEnd(false) at any stage.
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
  // The wait can outlast the decision, for instance when the human side's last ship is sunk
  // meanwhile; a decided battle must not open another stage.
  if (endResolved) co_return;
  // Comes before PlaceShips, which picks the human side's field by the new stage.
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
  // A wreck takes no more hits: a shot still in flight when its ship sank is a miss.
  if (!ship || ship->Health() <= 0.0f) return false;
  ship->ReceiveDamage(1.0f);
  return true;
}

// Snaps the point to its cell and queries a box around the cell's centre, so all points within one
// cell are judged alike. A cell of 2 by 2 gives half extents of 1, 1 and 1. Only the first
// collider found is turned into a ship.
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
  const engine::Vector2 cellSize = CellSize(data.Get());
  const float clearance = GameSettings::Instance()->ShipsClearence();
  const engine::Vector3 margin{cellSize.x * clearance, 0.0f, cellSize.y * clearance};
  engine::Bounds kept = Footprint(own->WorldBounds(), cellSize);
  kept.extents = kept.extents + margin;
  // Hulls are shorter than the cells they stand on: any hull whose cells can come within the
  // clearance lies inside this box, one cell wider on every side.
  const engine::Vector3 reach = kept.extents + engine::Vector3{cellSize.x, 1.0f, cellSize.y};
  engine::Physics::OverlapBox(kept.center, reach, engine::Quaternion::Identity(), GameSettings::Instance()->ShipMask(), overlaps);
  for (const engine::Ref<engine::Collider>& hit : overlaps) {
    engine::Collider* other = hit.Get();
    if (!other || ShipAbove(other) == ship) continue;
    if (Separated(kept, Footprint(other->WorldBounds(), cellSize))) continue;
    return false;
  }
  return true;
}

RandomShipPlacer::SpotValidator DefaultRules::SpotValidator() {
  // Captures a handle instead of the bare pointer, since a placer may keep the validator longer
  // than the rules exist.
  return [rules = engine::Ref<DefaultRules>(this)](ShipController* ship) {
    DefaultRules* alive = rules.Get();
    return alive && alive->ValidateShipSpot(ship);
  };
}
