#pragma once
// AIPlayerHandler: the computer opponent. It plays the turns of every enemy side of the
// level: when such a side's turn starts, it picks as many cells of the human side's field as
// the side can fire at (at most the open cells left), one by one with pauses, raises
// "ON_TARGET_UPDATE" with each chosen cell, and then has the side launch at them.
//
// Targets: cells of human ships it has hit and that are still afloat come first (follow-up);
// every further choice is drawn by the level's AIData: in Random mode uniformly from the open
// cells, in Custom mode from the cells of living human ships with probability hitPercent and
// from the open cells without ship otherwise (each pool is used when the other is empty). A
// cell is open while it is not revealed or its state is None. No cell is chosen twice in one
// volley.
//
// Timing (game seconds): startDelay after the turn starts, humanization after each choice,
// shootDelay before the launch; a turn thus launches startDelay + n * humanization +
// shootDelay seconds after it starts. A turn with nothing to fire (no shots, no open cell)
// launches an empty volley, which the side ends at once.
//
// Learning: while it plays a turn, every "ON_AMMO_HIT" updates hittedShips: a ship that
// survives the hit is remembered (once, in first-hit order), a ship sunk by it is dropped.
// hittedShips lives across the turns of a stage and is emptied when the stage changes: the
// human fleet then sails to fresh cells of another field, and a new opponent has seen none
// of them (the damage a ship took stays with the ship).
//
// The side being played is owned by the level's SharedData; it is held only from
// StartHandling to EndHandling. EndHandling stops a turn that has not launched yet.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "framework/events/EventisParams.h"
#include "game/records/AIData.h"
#include "game/battle/BasePlayerHandler.h"

class BaseFieldController;
class CellNode;
class PlayerEntity;
class ShipController;

class AIPlayerHandler : public BasePlayerHandler {
 public:
  void EndHandling() override;
  void StartHandling(PlayerEntity* player) override;
  // True for the side being played and for every AI side.
  bool ValidatePlayer(PlayerEntity* player) override;

  // Handler of "ON_AMMO_HIT" (parameter: the landed BaseAmmoController) during a turn; the
  // subscription made by the first StartHandling stays, and passes hits on only in a turn.
  void HandleHit(Zarn::Eventis::EventisParams& param);

  const AIData& Data() const { return data; }
  PlayerEntity* Current() const { return current.Get(); }
  // Human ships hit and still afloat, in first-hit order (gone ones dropped).
  std::vector<ShipController*> HittedShips() const;

 protected:
  void OnInit() override;

 private:
  void HandleStageUpdated();
  engine::Routine HandleProcess();
  BaseFieldController* OpositeField() const;
  // Open cells under the remembered ships, then under every living human ship.
  void FollowUpNodes(const BaseFieldController& field, std::vector<engine::Ref<CellNode>>& out) const;
  void ShipNodes(const BaseFieldController& field, std::vector<engine::Ref<CellNode>>& out) const;
  // One free choice drawn from the pools by the mode; the chosen cell leaves its pool.
  CellNode* Choose(std::vector<engine::Ref<CellNode>>& shipNodes, std::vector<engine::Ref<CellNode>>& freeNodes) const;

  std::vector<engine::Ref<ShipController>> hittedShips;
  // HandleProcess's working lists (one runs at a time), cleared and kept for their capacity.
  std::vector<engine::Ref<CellNode>> includeNodes;
  std::vector<engine::Ref<CellNode>> shipNodes;
  std::vector<engine::Ref<CellNode>> freeNodes;
  std::vector<engine::Ref<CellNode>> targets;
  std::vector<engine::Vector3> points;
  AIData data;
  engine::Ref<PlayerEntity> current;  // owned by the level's SharedData
  bool listeningForHits = false;      // subscribed to ON_AMMO_HIT; hits count only while `current` is set
};
