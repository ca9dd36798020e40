/*
 * Turns drive this component: a turn-start event fills the target list and sets a countdown, and
 * the per-frame update runs that countdown down and launches the list. The two cell lists are
 * rebuilt at each human turn and used up as shots are drawn, so no cell is marked twice in a
 * volley.
 */
#include "bench/render/RenderBattleDriver.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/LevelController.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/records/EventsGame.h"
#include "game/ships/ShipController.h"

void RenderBattleDriver::OnCreate() {
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams&) { decided = true; }));
  if (TurnManager* turns = TurnManager::Instance()) turns->onTurnStarted.Add(this, &RenderBattleDriver::HandleTurn);
}

void RenderBattleDriver::HandleTurn(PlayerEntity* side) {
  // Set before the side is checked, so a turn of either side counts as the battle having begun.
  turnsStarted = true;
  SharedData* level = LevelController::Data.get();
  if (!level || side != level->HumanPlayer()) return;
  auto* field = dynamic_cast<GridFieldController*>(level->AIPlayer()->Field());
  if (!field) return;
  SortCoveredCells(*field, *level->AIPlayer());
  targets.clear();
  PlayerEntity* human = level->HumanPlayer();
  for (int shot = 0; shot < human->AmmoCount() && !(overShips.empty() && elsewhere.empty()); ++shot) {
    // An empty list forces the other one without drawing a random number; the loop condition
    // ensures one of them still has a cell.
    bool aimed = !overShips.empty() && (elsewhere.empty() || engine::Random::Value() < kHitChance);
    CellNode* cell = TakeRandom(aimed ? overShips : elsewhere);
    cell->SetIsTargeted(true);
    targets.push_back(cell->Position());
  }
  aimFrames = targets.empty() ? 0 : kAimFrames;
}

void RenderBattleDriver::OnUpdate() {
  // Set to 45, the count reaches 0 on the 45th update and fires once; later updates stop at the
  // first test.
  if (aimFrames == 0 || --aimFrames > 0) return;
  SharedData* level = LevelController::Data.get();
  if (level && level->HumanPlayer()) level->HumanPlayer()->Launch(targets);
}

void RenderBattleDriver::SortCoveredCells(const GridFieldController& field, const PlayerEntity& opponent) {
  overShips.clear();
  elsewhere.clear();
  for (ShipController* ship : opponent.Ships()) {
    if (ship->Health() <= 0 || !ship->Collider()) continue;
    for (CellNode* cell : field.GetNodesAs<CellNode>(ship->Collider()->WorldBounds())) {
      if (cell && !cell->IsRevealed() && std::find(overShips.begin(), overShips.end(), cell) == overShips.end()) {
        overShips.push_back(cell);
      }
    }
  }
  // Needs overShips complete, since whatever covered cell is not in it lands here.
  for (const auto& cell : field.Cells()) {
    if (cell && !cell->IsRevealed() && std::find(overShips.begin(), overShips.end(), cell.Get()) == overShips.end()) {
      elsewhere.push_back(cell.Get());
    }
  }
}

CellNode* RenderBattleDriver::TakeRandom(std::vector<CellNode*>& cells) {
  auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())));
  CellNode* cell = cells[pick];
  // The last cell fills the gap: taking index 1 of a, b, c, d leaves a, d, c.
  cells[pick] = cells.back();
  cells.pop_back();
  return cell;
}
