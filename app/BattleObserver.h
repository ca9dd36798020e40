#pragma once
// BattleObserver: watches the running game for the tools of the auto-player mode and tells
// its listeners (BattleListener) what happens, as it happens. A component of an object kept
// across loads.
//
// Sources: every raise on the event bus (through EventisRaiseObserver, before its delivery);
// and, from the moment a level's record is announced ("ON_SHAREDDATA_CREATED"), the level's
// turn manager (turn start and end), the record's stage updates and each side's placing,
// launch, damage and destruction events. A volley's targets are the cells raised with
// "ON_TARGET_UPDATE" during the side's turn (a cell raised again was unmarked), reported at
// the side's first launch of the turn; a volley that hands out no projectile reports nothing.
//
// Listeners are plain objects owned by the program; they must outlive this component. The
// level's record and its objects are held weakly.

#include <string_view>
#include <vector>

#include "app/BattleListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class PlayerEntity;
class CellNode;

namespace salvo {

class BattleObserver : public engine::Component {
 public:
  void AddListener(BattleListener* listener);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleRaise(std::string_view name, const Zarn::Eventis::EventisParam& param);
  void Follow(SharedData& data);
  void ToggleAim(CellNode* cell);

  void HandleTurnStarted(PlayerEntity* side);
  void HandleTurnEnded(PlayerEntity* side);
  void HandleStage();
  void HandleShipsPlaced(PlayerEntity* side);
  void HandleLaunched(PlayerEntity* side);
  void HandleDamaged(PlayerEntity* side, ShipController* ship);
  void HandleDestroyed(PlayerEntity* side, ShipController* ship);

  template <class Call>
  void Tell(Call call) {
    for (BattleListener* listener : listeners) call(*listener);
  }

  std::vector<BattleListener*> listeners;
  engine::EventToken raiseToken = 0;
  engine::Ref<SharedData> data;
  std::vector<engine::Ref<CellNode>> aims;  // the marks of the turn in progress, in order
  bool launchReported = false;              // the turn in progress has reported its volley
};

}  // namespace salvo
