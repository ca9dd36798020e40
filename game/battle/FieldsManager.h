#pragma once
// FieldsManager: applies the battle's events to the cells of the level's fields. A
// component of the level scene that receives the level's SharedData (SharedBehaviour).
//
// When it initialises: for every side in SharedData order it follows the side's
// onShipsDestroyed and reveals every cell of the side's field; then it subscribes to
// "ON_TARGET_UPDATE", "ON_AMMO_HIT", "ON_AMMO_MISS" and "ON_FIGHT_PRESSED" on the bus
// (delivered while its object is active), and to the record's stage updates. Nothing
// unsubscribes: the subscriptions end with the object, the side and record subscriptions
// with the level's sides and record.
//
// From stage 2 on, a stage update prepares the fields as the fight's start does: the field
// the human fleet moves onto (the one it has just fought on) is cleared, and the new
// opponent's field is covered.
//
// Cell state changes go through the cells' setters, which raise their events only on
// real changes.

#include <vector>

#include "engine/core/Vector3.h"
#include "framework/events/EventisParams.h"
#include "game/battle/SharedBehaviour.h"

class BaseFieldController;
class BaseNode;
class CellNode;
class PlayerEntity;
class ShipController;

class FieldsManager : public SharedBehaviour {
 public:
  // Covers every cell of the current opponent's field (SharedData::AIPlayer); cell states
  // are left alone.
  void HandleFight();
  // From stage 2: ClearField on the human side's next field, then HandleFight's cover.
  void HandleStageUpdated();
  // Every cell of the field untargeted, uncovered and without a result.
  static void ClearField(const BaseFieldController* field);
  static std::vector<CellNode*> CellsUnderLivingShips(const PlayerEntity& player, const BaseFieldController& field);
  // The same cells written into `out` (cleared first).
  static void CellsUnderLivingShips(const PlayerEntity& player, const BaseFieldController& field,
                                    std::vector<CellNode*>& out);
  // Closes the wreck and its ring: the cells under the ship's collider bounds that hold no
  // result are revealed and set Hitted (the wreck lies there, so no shot goes to them), the
  // cells next to them that hold none are revealed and set Missed. Cells that hold a result
  // keep it, and cells under another living ship of the side stay open (the rules keep ships
  // a cell apart, so only a ship put there by hand stands in a ring).
  // A miss that lands on a Hitted cell (a shot in flight when its ship sank) leaves it Hitted.
  void HandleShipDestroy(PlayerEntity* player, ShipController* ship);
  // The parameter is a CellNode*: its IsTargeted is toggled.
  void HandleTargetUpdate(Zarn::Eventis::EventisParams& param);
  // The parameter is a BaseAmmoController*: its Target is recorded as a hit / a miss.
  void HandleHit(Zarn::Eventis::EventisParams& param);
  void HandleMiss(Zarn::Eventis::EventisParams& param);
  // The cell at the world point (of the first field whose IsInnerSpot holds) is
  // untargeted, revealed and set Hitted (result true) or Missed. A point on no cell of any
  // field changes nothing.
  void HandleResult(engine::Vector3 point, bool result);

 protected:
  void OnInit() override;

 private:
  void SubscribeToPlayers();
  void SubscribeToEvents();

  // HandleShipDestroy's working lists, kept for their capacity.
  std::vector<BaseNode*> sunkCells;
  std::vector<CellNode*> afloatCells;
  std::vector<BaseNode*> aroundCells;
};
