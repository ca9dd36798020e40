#pragma once
// UIShipsBar: a bar of ship icons for one side (the human fleet, or the enemy fleet of the
// current stage), one item per ship in the side's ship order.
//
// Call order: OnInit (the level's record announced) follows the record's onStageUpdated
// with Rebuild; enabling the bar after OnInit rebuilds it too. Rebuild destroys every
// active object below the bar and takes the side named by `target`: a side that has ships
// fills the bar at once, and every onShipsPlacing of the side fills it again (the fight's
// placing brings the ships bought or merged since the stage began). Fill destroys the icons
// below the bar, then makes one item per ship from itemPrefabs[width * depth - 1] (the
// ship's GridScale footprint in cells) as a child of the bar and initialises it with the
// ship and `color`. Destruction is deferred: old icons are gone at the end of the frame.

#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "game/records/BattleEnums.h"
#include "game/battle/SharedBehaviour.h"

class PlayerEntity;
class ShipController;
class UIShipItem;

class UIShipsBar : public SharedBehaviour {
 public:
  void Rebuild();
  void Fill(PlayerEntity* side);

  // Set by the template.
  EPlayerType target = EPlayerType::Human;
  std::vector<std::string> itemPrefabs;  // item templates by ship size in cells, 1 first
  engine::Color color = engine::Color::White();

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ClearChildren();
  void ClearItems();
  void AddItem(ShipController& ship);
  void Release();
  bool IsRecordAlive() const;

  engine::Ref<PlayerEntity> player;  // the side followed; owned by the level's record
  std::vector<UIShipItem*> items;    // ClearItems' list, used within the call and kept for its capacity
};
