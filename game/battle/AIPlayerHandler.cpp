/*
 * Plays one side's turn as a routine: it snapshots the open cells into pools, picks targets from
 * them between timed waits, and hands their positions to the side for launch. StartHandling starts
 * the routine and EndHandling cancels it; between the two, HandleHit records which ships were
 * struck, and the next turn's snapshot turns that memory into first choices. The working lists are
 * members shared by every run, so two runs must not overlap. Cells and ships are held as weak
 * references that may turn null during a wait, so each is checked again when used.
 */
#include "game/battle/AIPlayerHandler.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/DefaultRules.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/ShipController.h"

namespace {

// A revealed cell whose state is None still counts as open, so it can be chosen again on a later
// turn.
bool IsOpen(const CellNode* cell) { return cell && (!cell->IsRevealed() || cell->State() == ECellState::None); }

using CellRefs = std::vector<engine::Ref<CellNode>>;

bool Contains(const CellRefs& cells, const CellNode* cell) {
  return std::any_of(cells.begin(), cells.end(), [cell](const engine::Ref<CellNode>& c) { return c.Get() == cell; });
}

// With a null cell this removes the first entry whose object has gone, if there is one.
void RemoveFirst(CellRefs& cells, const CellNode* cell) {
  auto it = std::find_if(cells.begin(), cells.end(), [cell](const engine::Ref<CellNode>& c) { return c.Get() == cell; });
  if (it != cells.end()) cells.erase(it);
}

// Open cells under the ship, in the field's footprint order, each once.
void AppendOpenCells(const BaseFieldController& field, const ShipController& ship, CellRefs& out) {
  const engine::Collider* collider = ship.Collider();
  if (!collider) return;
  field.ForEachNode<CellNode>(collider->WorldBounds(), [&out](CellNode* cell) {
    // The footprints of two ships may share a cell; the check keeps it from entering the list
    // twice and being drawn twice.
    if (IsOpen(cell) && !Contains(out, cell)) out.push_back(cell);
  });
}

// Null when the drawn cell's object has gone meanwhile.
CellNode* TakeRandom(CellRefs& pool) {
  // The pool must not be empty: the index is used unchecked, and Choose tests for that before each
  // call.
  auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
  CellNode* cell = pool[index].Get();
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
  return cell;
}

}  // namespace

void AIPlayerHandler::OnInit() {
  if (sharedData && sharedData->Settings()) data = sharedData->Settings()->AiSettings();
  if (sharedData) sharedData->onStageUpdated.Add(this, &AIPlayerHandler::HandleStageUpdated);
}

void AIPlayerHandler::HandleStageUpdated() { hittedShips.clear(); }

bool AIPlayerHandler::ValidatePlayer(PlayerEntity* player) {
  return player && (player == current || player->Type() == EPlayerType::AI);
}

void AIPlayerHandler::StartHandling(PlayerEntity* player) {
  // A run still waiting would go on using the same member lists, so it is stopped before the new
  // one starts.
  StopAllRoutines();
  current = player;
  // Subscribed once and kept: a subscription costs the event system an allocation, and
  // hits outside a turn are dropped here just as an unsubscribed handler would miss them.
  if (!listeningForHits) {
    listeningForHits = true;
    EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoHit,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& param) {
                                       if (current) HandleHit(param);
                                     }));
  }
  StartRoutine(HandleProcess());
}

void AIPlayerHandler::EndHandling() {
  StopAllRoutines();
  // Launching does not clear this, so hits that land between the launch and this call are still
  // learned from.
  current = nullptr;
}

std::vector<ShipController*> AIPlayerHandler::HittedShips() const {
  std::vector<ShipController*> out;
  for (const auto& ship : hittedShips) {
    if (ShipController* s = ship.Get()) out.push_back(s);
  }
  return out;
}

void AIPlayerHandler::HandleHit(Zarn::Eventis::EventisParams& param) {
  auto* ammo = param.GetParamAs<BaseAmmoController*>();
  DefaultRules* rules = sharedData ? sharedData->GameRules() : nullptr;
  if (!ammo || !rules) return;
  ShipController* ship = rules->GetHitTarget(ammo->Target());
  if (!ship) return;
  auto it = std::find(hittedShips.begin(), hittedShips.end(), ship);
  bool listed = it != hittedShips.end();
  // A further hit on a listed ship that stays afloat matches neither branch, so the ship keeps its
  // place. One sunk by its first recorded hit is never listed.
  if (ship->Health() > 0 && !listed) {
    hittedShips.emplace_back(ship);
  } else if (ship->Health() <= 0 && listed) {
    hittedShips.erase(it);
  }
}

BaseFieldController* AIPlayerHandler::OpositeField() const {
  if (!sharedData || !current) return nullptr;
  PlayerEntity* human = sharedData->GetOpositePlayer(current.Get());
  return human ? human->Field() : nullptr;
}

void AIPlayerHandler::FollowUpNodes(const BaseFieldController& field, CellRefs& out) const {
  for (const auto& ref : hittedShips) {
    ShipController* ship = ref.Get();
    if (ship && ship->Health() > 0) AppendOpenCells(field, *ship, out);
  }
}

void AIPlayerHandler::ShipNodes(const BaseFieldController& field, CellRefs& out) const {
  PlayerEntity* human = sharedData ? sharedData->GetOpositePlayer(current.Get()) : nullptr;
  if (!human) return;
  for (ShipController* ship : human->EachShip()) {
    if (ship->Health() > 0) AppendOpenCells(field, *ship, out);
  }
}

CellNode* AIPlayerHandler::Choose(CellRefs& shipNodes, CellRefs& freeNodes) const {
  // Ship cells need no look here, because HandleProcess has already merged them into the free pool
  // for this mode.
  if (data.type == EAIShootType::Random) return freeNodes.empty() ? nullptr : TakeRandom(freeNodes);
  float r = engine::Random::Range(0.0f, 1.0f);
  // With hitPercent 0.3, a draw of 0.25 takes a ship cell and 0.7 a free one; once the free pool
  // is empty, 0.7 takes a ship cell too.
  if (!shipNodes.empty() && (freeNodes.empty() || r <= data.hitPercent)) return TakeRandom(shipNodes);
  if (!freeNodes.empty()) return TakeRandom(freeNodes);
  return nullptr;
}

engine::Routine AIPlayerHandler::HandleProcess() {
  PlayerEntity* player = current.Get();
  includeNodes.clear();
  shipNodes.clear();
  freeNodes.clear();
  targets.clear();
  points.clear();
  int n = 0;
  if (BaseFieldController* field = OpositeField()) {
    const int open = field->Count<CellNode>([](CellNode* c) { return IsOpen(c); });
    // Five shots with three open cells give three choices. The player is not null here, since
    // OpositeField returns null without a current side.
    n = std::min(player->AmmoCount(), open);
    // Open cells only become fewer within a level, so the first turn sizes these lists for
    // every later one.
    const auto capacity = static_cast<std::size_t>(std::max(open, 0));
    shipNodes.reserve(capacity);
    freeNodes.reserve(capacity);
    FollowUpNodes(*field, includeNodes);
    ShipNodes(*field, shipNodes);
    field->ForEachNode<CellNode>([this](CellNode* c) {
      if (IsOpen(c) && !Contains(shipNodes, c)) freeNodes.emplace_back(c);
    });
    // With 12 free cells and 4 ship cells the pool holds 16, each equally likely.
    if (data.type == EAIShootType::Random) freeNodes.insert(freeNodes.end(), shipNodes.begin(), shipNodes.end());
  }
  n = std::max(n, 0);

  co_await engine::WaitSeconds{data.startDelay};

  for (int i = 0; i < n; ++i) {
    CellNode* cell = nullptr;
    // With n = 3 and two follow-up cells, choices 0 and 1 take those and choice 2 is drawn.
    // Follow-up cells beyond n wait for a later turn.
    if (static_cast<std::size_t>(i) < includeNodes.size()) {
      cell = includeNodes[static_cast<std::size_t>(i)].Get();
      // A follow-up cell also sits in the ship pool, and in Random mode in the free pool as well;
      // leaving it in either could let a later draw pick it again.
      RemoveFirst(shipNodes, cell);
      RemoveFirst(freeNodes, cell);
    } else {
      cell = Choose(shipNodes, freeNodes);
    }
    // A cell that has gone uses up its choice without an event or a pause, so the volley can be
    // smaller than n.
    if (!cell) continue;
    EventisOrrinExtension::OnEvent(this, EventsGame::OnTargetUpdate, cell);
    targets.emplace_back(cell);
    co_await engine::WaitSeconds{data.humanization};
  }

  co_await engine::WaitSeconds{data.shootDelay};

  // Positions are read only now, after the last wait, and cells that went away since they were
  // chosen are left out.
  for (const auto& target : targets) {
    if (CellNode* cell = target.Get()) points.push_back(cell->Position());
  }
  player->Launch(points);
}
