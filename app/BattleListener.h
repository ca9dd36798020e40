#pragma once
// BattleListener: what the BattleObserver reports of a run, for the trace writer and the
// attempt log. Every call happens inside the frame at the moment the game does the thing
// (see BattleObserver.h). References are valid for the call only; `data` is the running
// level's record.

#include <string_view>
#include <vector>

#include "app/BattleIndex.h"
#include "framework/events/EventisParam.h"

class PlayerEntity;
class SharedData;
class ShipController;

namespace salvo {

class BattleListener {
 public:
  virtual ~BattleListener() = default;

  // Every raise on the bus; `data` is null before the first level's record exists.
  virtual void OnBusEvent(const SharedData* data, std::string_view name, const Zarn::Eventis::EventisParam& param) {}
  // A level's record was announced (a new level, or the same one restarted).
  virtual void OnLevelLoaded(const SharedData& data, int level, std::string_view scene) {}
  virtual void OnTurnStarted(const SharedData& data, int side) {}
  virtual void OnTurnEnded(const SharedData& data, int side) {}
  virtual void OnStage(const SharedData& data, int stage) {}
  virtual void OnShipsPlaced(const SharedData& data, const PlayerEntity& side) {}
  // A side's volley left: the cells it was aimed at, in the order they were chosen.
  virtual void OnLaunch(const SharedData& data, int side, const std::vector<CellRef>& targets) {}
  virtual void OnShipDamaged(const SharedData& data, int side, const ShipController& ship) {}
  virtual void OnShipDestroyed(const SharedData& data, int side, const ShipController& ship) {}
  // "ON_LEVEL_END": the level is decided.
  virtual void OnLevelEnd(const SharedData& data, bool won) {}
};

}  // namespace salvo
