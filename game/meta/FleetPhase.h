#pragma once
// FleetPhase: the meta layer's side of the fleet-building phase (IFleetPhase): the merging
// drag (MergeHandles), the shop screen (UIShopLogic) and the coin toss screen (UICoinLogic),
// each the level scene's singleton. A SharedBehaviour of the level scene: when the record is
// announced it gives MergeHandles the record and registers itself with the level's rules.
// A missing screen is skipped.

#include "engine/core/Event.h"
#include "game/battle/IFleetPhase.h"
#include "game/battle/SharedBehaviour.h"

class FleetPhase : public SharedBehaviour, public IFleetPhase {
 public:
  const engine::Object& OwnerObject() const override { return *this; }

  void Open() override;
  void Close() override;
  void HideCoinToss() override;
  // The shop's onFightPressed (an event of this phase without a shop, never raised).
  engine::Event<>& FightPressed() override;
  // TutorialStageShooting's stored flag; passed when there is no store to ask.
  bool ShootingLessonPassed() const override;
  engine::Component* FightSender() override;

 protected:
  void OnInit() override;

 private:
  engine::Event<> noShop;
};
