/*
 * Translates raises on the event bus and the events of the running level into BattleListener
 * calls. HandleRaise sees each raise; the one that announces a level's record makes Follow
 * subscribe to that level's turn manager, record and sides. The handlers then fetch the record,
 * return if it is gone, turn objects into indices and pass the result on through Tell. `aims` and
 * `launchReported` describe one turn: ToggleAim fills the marks, HandleLaunched reads them, and
 * the end of the turn or a new level resets both.
 */
#include "app/BattleObserver.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "framework/events/EventisRaiseObserver.h"
#include "framework/loader/LoaderSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/records/EventsGame.h"

namespace salvo {

// Listeners are told in the order they were added, and one added twice is told twice.
void BattleObserver::AddListener(BattleListener* listener) {
  if (listener) listeners.push_back(listener);
}

void BattleObserver::OnCreate() {
  // The callback holds a Ref instead of `this`, so a raise that arrives after the component is
  // gone finds null and does nothing.
  engine::Ref<BattleObserver> self(this);
  raiseToken = Zarn::Eventis::EventisRaiseObserver::Add(
      [self](std::string_view name, engine::Component*, const Zarn::Eventis::EventisParam& param) {
        if (BattleObserver* observer = self.Get()) observer->HandleRaise(name, param);
      });
}

void BattleObserver::OnDestroy() { Zarn::Eventis::EventisRaiseObserver::Remove(raiseToken); }

void BattleObserver::HandleRaise(std::string_view name, const Zarn::Eventis::EventisParam& param) {
  if (name == EventsGame::OnSharedDataCreated) {
    // Follow comes before `record` is read, so the announcing raise is already reported with the
    // new level's record and not with the previous one.
    if (SharedData* const* record = param.TryGet<SharedData*>(); record && *record) Follow(**record);
  }
  const SharedData* record = data.Get();
  Tell([&](BattleListener& l) { l.OnBusEvent(record, name, param); });
  // Until a first record exists, a raise reaches listeners through OnBusEvent alone.
  if (!record) return;
  if (name == EventsGame::OnSharedDataCreated) {
    auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
    int level = catalogue ? catalogue->CurrentLevel() : 0;
    std::string scene = engine::SceneManager::ActiveScene().Name();
    Tell([&](BattleListener& l) { l.OnLevelLoaded(*record, level, scene); });
  } else if (name == EventsGame::OnTargetUpdate) {
    if (CellNode* const* cell = param.TryGet<CellNode*>()) ToggleAim(*cell);
  } else if (name == EventsGame::OnLevelEnd) {
    const bool* won = param.TryGet<bool>();
    Tell([&](BattleListener& l) { l.OnLevelEnd(*record, won && *won); });
  }
}

void BattleObserver::Follow(SharedData& record) {
  data = &record;
  // A level left in the middle of a turn never gets its turn end, so its marks and flag have to be
  // dropped here.
  aims.clear();
  launchReported = false;
  // The level scene's own manager; Instance() would make one where there is none.
  if (TurnManager* turns = engine::FindComponent<TurnManager>()) {
    turns->onTurnStarted.Add(this, &BattleObserver::HandleTurnStarted);
    turns->onTurnEnded.Add(this, &BattleObserver::HandleTurnEnded);
  }
  record.onStageUpdated.Add(this, &BattleObserver::HandleStage);
  for (PlayerEntity* side : record.Players()) {
    if (!side) continue;
    side->onShipsPlaced.Add(this, &BattleObserver::HandleShipsPlaced);
    side->onLaunched.Add(this, &BattleObserver::HandleLaunched);
    side->onShipDamaged.Add(this, &BattleObserver::HandleDamaged);
    side->onShipsDestroyed.Add(this, &BattleObserver::HandleDestroyed);
  }
}

// Erasing keeps the order of the remaining marks: raising A, B, A, C leaves B, C. A null cell
// never adds a mark.
void BattleObserver::ToggleAim(CellNode* cell) {
  auto it = std::find_if(aims.begin(), aims.end(), [cell](const engine::Ref<CellNode>& c) { return c.Get() == cell; });
  if (it != aims.end()) {
    aims.erase(it);
  } else if (cell) {
    aims.emplace_back(cell);
  }
}

// The marks are not cleared here, so cells marked since the last turn ended count for this turn.
void BattleObserver::HandleTurnStarted(PlayerEntity* side) {
  const SharedData* record = data.Get();
  if (!record) return;
  int index = SideIndex(*record, side);
  Tell([&](BattleListener& l) { l.OnTurnStarted(*record, index); });
}

void BattleObserver::HandleTurnEnded(PlayerEntity* side) {
  // Reset ahead of the record check, so that the next turn starts without old marks even when this
  // end cannot be reported.
  aims.clear();
  launchReported = false;
  const SharedData* record = data.Get();
  if (!record) return;
  int index = SideIndex(*record, side);
  Tell([&](BattleListener& l) { l.OnTurnEnded(*record, index); });
}

void BattleObserver::HandleStage() {
  const SharedData* record = data.Get();
  if (!record) return;
  Tell([&](BattleListener& l) { l.OnStage(*record, record->Stage()); });
}

void BattleObserver::HandleShipsPlaced(PlayerEntity* side) {
  const SharedData* record = data.Get();
  if (!record || !side) return;
  Tell([&](BattleListener& l) { l.OnShipsPlaced(*record, *side); });
}

// A volley shared out among several ships reports once, with every target it was given.
void BattleObserver::HandleLaunched(PlayerEntity* side) {
  const SharedData* record = data.Get();
  if (!record || launchReported) return;
  // Stays set until the turn ends, so three ships firing in one turn produce a single OnLaunch.
  launchReported = true;
  std::vector<CellRef> targets;
  for (const auto& aim : aims) {
    // A mark whose cell the record does not hold is left out, so the list can be shorter than
    // `aims`.
    if (auto cell = CellRefOf(*record, aim.Get())) targets.push_back(*cell);
  }
  int index = SideIndex(*record, side);
  Tell([&](BattleListener& l) { l.OnLaunch(*record, index, targets); });
}

void BattleObserver::HandleDamaged(PlayerEntity* side, ShipController* ship) {
  const SharedData* record = data.Get();
  if (!record || !ship) return;
  int index = SideIndex(*record, side);
  Tell([&](BattleListener& l) { l.OnShipDamaged(*record, index, *ship); });
}

void BattleObserver::HandleDestroyed(PlayerEntity* side, ShipController* ship) {
  const SharedData* record = data.Get();
  if (!record || !ship) return;
  int index = SideIndex(*record, side);
  Tell([&](BattleListener& l) { l.OnShipDestroyed(*record, index, *ship); });
}

}  // namespace salvo
