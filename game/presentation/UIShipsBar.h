#pragma once
// UIShipsBar: a bar of ship icons for one side (the human fleet, or the enemy fleet of the
// current stage), one item per ship in the side's ship order.
//
// Call order: OnInit (the level's record announced) follows the record's onStageUpdated
// with Rebuild; enabling the bar after OnInit rebuilds it too. Rebuild destroys every
// active object below the bar other than its own icons and takes the side named by
// `target`: a side that has ships fills the bar at once, and every onShipsPlacing of the
// side fills it again (the fight's placing brings the ships bought or merged since the stage
// began); a side without ships hides every icon. Fill shows one icon per ship, in ship order
// as the bar's first children, from itemPrefabs[width * depth - 1] (the ship's GridScale
// footprint in cells), initialised afresh with the ship and `color`. Icons are kept across
// fills: an icon of the same template is re-pointed at the new ship, a new one is made only
// when none is free, and the icons left over are deactivated. Each frame the bar compares its
// icons with the followed side's ships and fills again when they differ, so a ship bought,
// merged or given by a lesson shows the moment it joins the side (not only at the fight's
// placing).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "game/records/BattleEnums.h"
#include "game/battle/SharedBehaviour.h"

namespace engine {
class SceneObject;
}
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
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct KeptItem {
    engine::Ref<UIShipItem> item;  // a child of the bar
    int prefab = 0;                // its index in itemPrefabs
  };

  // The itemPrefabs index of the ship's icon; -1 when the bar has none for its size.
  int PrefabOf(const ShipController& ship) const;
  // The shown icons are not the side's ships, in order.
  bool IsStale() const;
  void ClearChildren();
  // Shows `ship` with the icon at `position` among the kept ones; false when it has no icon.
  bool ShowItem(ShipController& ship, std::size_t position);
  void HideUnused(std::size_t used);
  bool IsKept(const engine::SceneObject& object) const;
  void Release();
  bool IsRecordAlive() const;

  engine::Ref<PlayerEntity> player;  // the side followed; owned by the level's record
  std::vector<KeptItem> kept;        // the icons made so far; the shown ones first, in ship order
};
