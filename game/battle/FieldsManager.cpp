#include "game/battle/FieldsManager.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/ShipController.h"

using Zarn::Eventis::EventisEmptyCallback;
using Zarn::Eventis::EventisFullCallback;
using Zarn::Eventis::EventisParams;

namespace {

void SetFieldRevealed(const BaseFieldController* field, bool revealed) {
  if (!field) return;
  field->ForEachNode<CellNode>([revealed](CellNode* cell) {
    if (cell) cell->SetIsRevealed(revealed);
  });
}

}  // namespace

// Without a record the bus subscriptions are still made; those to the sides and to the stage are
// skipped.
void FieldsManager::OnInit() {
  SubscribeToPlayers();
  SubscribeToEvents();
  if (sharedData) sharedData->onStageUpdated.Add(this, &FieldsManager::HandleStageUpdated);
}

void FieldsManager::HandleStageUpdated() {
  SharedData* data = sharedData.Get();
  // Stage 1 needs no work here: the sides' fields were uncovered at initialisation and the fight
  // event covers the opponent's.
  if (!data || data->Stage() < 2) return;
  // Uses the same index as DefaultRules::PlaceShips, which runs after the stage update: at stage
  // 2, Field(1) is cleared for the human fleet.
  ClearField(data->Field(static_cast<std::size_t>(data->Stage() - 1)));
  // Reads AIPlayer() afresh, so the record must already name the new opponent when it raises the
  // update.
  HandleFight();
}

void FieldsManager::ClearField(const BaseFieldController* field) {
  if (!field) return;
  field->ForEachNode<CellNode>([](CellNode* cell) {
    if (!cell) return;
    cell->SetIsTargeted(false);
    // A covered cell keeps only None: uncover before the state is reset.
    cell->SetIsRevealed(true);
    cell->SetState(ECellState::None);
  });
}

void FieldsManager::SubscribeToPlayers() {
  if (!sharedData) return;
  for (PlayerEntity* player : sharedData->Players()) {
    if (!player) continue;
    player->onShipsDestroyed.Add(this, &FieldsManager::HandleShipDestroy);
    SetFieldRevealed(player->Field(), true);
  }
}

void FieldsManager::SubscribeToEvents() {
  EventisOrrinExtension::Subscribe(this, EventsGame::OnTargetUpdate,
                                   EventisFullCallback([this](EventisParams& p) { HandleTargetUpdate(p); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoHit,
                                   EventisFullCallback([this](EventisParams& p) { HandleHit(p); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoMiss,
                                   EventisFullCallback([this](EventisParams& p) { HandleMiss(p); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnFightPressed, EventisEmptyCallback([this] { HandleFight(); }));
}

void FieldsManager::HandleFight() {
  PlayerEntity* opponent = sharedData ? sharedData->AIPlayer() : nullptr;
  if (opponent) SetFieldRevealed(opponent->Field(), false);
}

void FieldsManager::HandleTargetUpdate(EventisParams& param) {
  // Marking and unmarking raise the same event, so it must arrive once per change; a second
  // delivery would undo the first.
  if (CellNode* cell = param.GetParamAs<CellNode*>()) cell->SetIsTargeted(!cell->IsTargeted());
}

void FieldsManager::HandleHit(EventisParams& param) {
  if (BaseAmmoController* ammo = param.GetParamAs<BaseAmmoController*>()) HandleResult(ammo->Target(), true);
}

void FieldsManager::HandleMiss(EventisParams& param) {
  if (BaseAmmoController* ammo = param.GetParamAs<BaseAmmoController*>()) HandleResult(ammo->Target(), false);
}

void FieldsManager::HandleResult(engine::Vector3 point, bool result) {
  if (!sharedData) return;
  for (std::size_t i = 0; i < sharedData->FieldCount(); ++i) {
    BaseFieldController* field = sharedData->Field(i);
    if (!field || !field->IsInnerSpot(point)) continue;
    CellNode* cell = field->GetNodeAs<CellNode>(point);
    if (!cell) return;
    cell->SetIsTargeted(false);
    // A covered cell stores only None: the reveal comes before the result.
    cell->SetIsRevealed(true);
    // A miss on a wreck's cell (a shot in flight when the ship sank) keeps the hit shown.
    if (result || cell->State() != ECellState::Hitted) cell->SetState(result ? ECellState::Hitted : ECellState::Missed);
    return;
  }
}

// Builds a new list on each call; HandleShipDestroy uses the other form to reuse its memory.
std::vector<CellNode*> FieldsManager::CellsUnderLivingShips(const PlayerEntity& player, const BaseFieldController& field) {
  std::vector<CellNode*> cells;
  CellsUnderLivingShips(player, field, cells);
  return cells;
}

void FieldsManager::CellsUnderLivingShips(const PlayerEntity& player, const BaseFieldController& field,
                                          std::vector<CellNode*>& out) {
  out.clear();
  for (ShipController* ship : player.EachShip()) {
    // Ships without health or without a collider add nothing. A cell under the bounds of two hulls
    // is listed twice, so the list suits membership tests but not counting.
    const engine::Collider* hull = ship->Health() > 0.0f ? ship->Collider() : nullptr;
    if (!hull) continue;
    field.ForEachNode<CellNode>(hull->WorldBounds(), [&out](CellNode* cell) { out.push_back(cell); });
  }
}

void FieldsManager::HandleShipDestroy(PlayerEntity* player, ShipController* ship) {
  const BaseFieldController* field = player ? player->Field() : nullptr;
  const engine::Collider* collider = ship ? ship->Collider() : nullptr;
  if (!field || !collider) return;
  sunkCells.clear();
  field->ForEachNode<CellNode>(collider->WorldBounds(), [this](CellNode* cell) { sunkCells.push_back(cell); });
  CellsUnderLivingShips(*player, *field, afloatCells);
  // The wreck's own cells close with its ring: a cell of it no shot reached reads as hit.
  for (BaseNode* node : sunkCells) {
    // The list holds only the cells ForEachNode<CellNode> gave (kept as BaseNode for the
    // surround query below).
    auto* cell = static_cast<CellNode*>(node);
    if (cell->State() != ECellState::None) continue;
    cell->SetIsRevealed(true);
    cell->SetState(ECellState::Hitted);
  }
  field->GetSurroundNodes(sunkCells, 1, aroundCells);
  for (BaseNode* node : aroundCells) {
    // One of the three casts of the game: the surrounding nodes come as the field's BaseNode,
    // and only cells take a reveal.
    auto* cell = dynamic_cast<CellNode*>(node);
    if (!cell || cell->State() != ECellState::None) continue;
    // A ship placed close by still stands there: its cells stay open to shots.
    if (std::find(afloatCells.begin(), afloatCells.end(), cell) != afloatCells.end()) continue;
    cell->SetIsRevealed(true);
    // A covered cell may have kept a result from before it was covered; it reads again now.
    if (cell->State() == ECellState::None) cell->SetState(ECellState::Missed);
  }
}
