/*
 * Keeps a row of icons matched to the ships of one side. Rebuild chooses the side to follow and
 * subscribes to it, while Fill only hands that side's ships out to icons, whether called by
 * Rebuild, by the side's event or by the per-frame check. They share `kept`, whose leading entries
 * are the shown icons and whose remainder are hidden spares. An index in that leading part is also
 * the icon's sibling index.
 */
#include "game/presentation/UIShipsBar.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/GridScale.h"
#include "game/presentation/UIShipItem.h"
#include "game/ships/ShipController.h"

void UIShipsBar::OnInit() {
  if (sharedData) sharedData->onStageUpdated.Add(this, &UIShipsBar::Rebuild);
}

void UIShipsBar::OnEnable() {
  if (IsInited()) Rebuild();
}

void UIShipsBar::OnUpdate() {
  // IsStale dereferences `player`, so the null test has to come first.
  if (player && IsStale()) Fill(player.Get());
}

void UIShipsBar::Rebuild() {
  ClearChildren();
  if (!sharedData) return;
  // Drops the old subscription before `player` is overwritten; otherwise the former side would
  // keep calling Fill, and following the same side again would subscribe twice.
  Release();
  PlayerEntity* side = target == EPlayerType::AI ? sharedData->AIPlayer() : sharedData->HumanPlayer();
  if (!side) {
    HideUnused(0);
    return;
  }
  player = side;
  player->onShipsPlacing.Add(this, &UIShipsBar::Fill);
  if (side->EachShip().empty()) {
    HideUnused(0);
    return;
  }
  Fill(side);
}

void UIShipsBar::Fill(PlayerEntity* side) {
  // Icons destroyed elsewhere leave null references; removing them first lets ShowItem use
  // positions in `kept` as live icons.
  std::erase_if(kept, [](const KeptItem& entry) { return !entry.item; });
  std::size_t used = 0;
  if (side) {
    for (ShipController* ship : side->EachShip()) {
      // A ship without an icon does not advance `used`, so the next ship takes its place and no
      // gap appears.
      if (ShowItem(*ship, used)) ++used;
    }
  }
  HideUnused(used);
}

int UIShipsBar::PrefabOf(const ShipController& ship) const {
  auto* scale = ship.GetSceneObject().GetComponent<GridScale>();
  const engine::Vector2Int footprint = scale ? scale->GetScale() : engine::Vector2Int{};
  // A footprint of 2 by 3 cells gives index 5; an empty one gives -1, which the range check below
  // rejects.
  const int index = footprint.x * footprint.y - 1;
  return index >= 0 && index < static_cast<int>(itemPrefabs.size()) ? index : -1;
}

// Walks ships and icons in step, skipping the same ships as Fill does through PrefabOf, then looks
// for icons still active past the last ship.
bool UIShipsBar::IsStale() const {
  std::size_t shown = 0;
  for (ShipController* ship : player->EachShip()) {
    if (PrefabOf(*ship) < 0) continue;  // never shown; Fill warned once
    if (shown >= kept.size()) return true;
    const UIShipItem* icon = kept[shown].item.Get();
    if (!icon || icon->Ship() != ship || !icon->GetSceneObject().ActiveSelf()) return true;
    ++shown;
  }
  for (std::size_t i = shown; i < kept.size(); ++i) {
    if (kept[i].item && kept[i].item->GetSceneObject().ActiveSelf()) return true;
  }
  return false;
}

bool UIShipsBar::ShowItem(ShipController& ship, std::size_t position) {
  const int index = PrefabOf(ship);
  if (index < 0) {
    auto* scale = ship.GetSceneObject().GetComponent<GridScale>();
    const engine::Vector2Int footprint = scale ? scale->GetScale() : engine::Vector2Int{};
    engine::Log::Warning("Ships bar has no item for a ship of " + std::to_string(footprint.x * footprint.y) + " cells");
    return false;
  }
  // Items before `position` already show this fill's earlier ships; any later one of the
  // same template is free to take this ship.
  std::size_t found = kept.size();
  for (std::size_t i = position; i < kept.size(); ++i) {
    if (kept[i].item && kept[i].prefab == index) {
      found = i;
      break;
    }
  }
  if (found == kept.size()) {
    engine::SceneObject* made = engine::Templates::Instantiate(itemPrefabs[static_cast<std::size_t>(index)], &GetTransform());
    UIShipItem* icon = made ? made->GetComponent<UIShipItem>() : nullptr;
    if (!icon) return false;
    kept.push_back({engine::Ref<UIShipItem>(icon), index});
  }
  // With kept templates [2, 0] and a ship needing template 0 at position 0, the swap gives [0, 2],
  // leaving the other icon free for a later ship. A newly made icon sits last and is moved the
  // same way.
  if (found != position) std::swap(kept[std::min(found, kept.size() - 1)], kept[position]);
  UIShipItem& icon = *kept[position].item;
  // Init is ignored on an icon that still holds a ship, so Release must precede it.
  icon.Release();
  icon.Init(&ship, color);
  engine::SceneObject& object = icon.GetSceneObject();
  object.SetActive(true);
  object.SetSiblingIndex(position);
  return true;
}

void UIShipsBar::HideUnused(std::size_t used) {
  for (std::size_t i = used; i < kept.size(); ++i) {
    if (!kept[i].item) continue;
    kept[i].item->Release();
    kept[i].item->GetSceneObject().SetActive(false);
  }
}

bool UIShipsBar::IsKept(const engine::SceneObject& object) const {
  for (const KeptItem& entry : kept) {
    if (entry.item && &entry.item->GetSceneObject() == &object) return true;
  }
  return false;
}

void UIShipsBar::ClearChildren() {
  auto& self = GetSceneObject();
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    engine::SceneObject* child = self.Child(i);
    if (child->ActiveInHierarchy() && !IsKept(*child)) engine::SceneObject::Destroy(child);
  }
}

void UIShipsBar::Release() {
  if (player) player->onShipsPlacing.RemoveAll(this);
  player = nullptr;
}

// The sides belong to the level's record, which may be gone before this component.
bool UIShipsBar::IsRecordAlive() const { return bool(sharedData); }

void UIShipsBar::OnDestroy() {
  // Without the record, neither the side nor the event may be touched, so both unsubscriptions are
  // skipped.
  if (!IsRecordAlive()) return;
  Release();
  sharedData->onStageUpdated.RemoveAll(this);
}
