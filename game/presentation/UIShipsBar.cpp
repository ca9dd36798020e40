#include "game/presentation/UIShipsBar.h"

#include <string>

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

void UIShipsBar::Rebuild() {
  ClearChildren();
  if (!sharedData) return;
  Release();
  PlayerEntity* side = target == EPlayerType::AI ? sharedData->AIPlayer() : sharedData->HumanPlayer();
  if (!side) return;
  player = side;
  player->onShipsPlacing.Add(this, &UIShipsBar::Fill);
  if (!side->Ships().empty()) Fill(side);
}

void UIShipsBar::Fill(PlayerEntity* side) {
  ClearItems();
  if (!side) return;
  for (ShipController* ship : side->EachShip()) AddItem(*ship);
}

void UIShipsBar::AddItem(ShipController& ship) {
  auto* scale = ship.GetSceneObject().GetComponent<GridScale>();
  const engine::Vector2Int footprint = scale ? scale->GetScale() : engine::Vector2Int{};
  const int index = footprint.x * footprint.y - 1;
  if (index < 0 || index >= static_cast<int>(itemPrefabs.size())) {
    engine::Log::Warning("Ships bar has no item for a ship of " + std::to_string(index + 1) + " cells");
    return;
  }
  engine::SceneObject* item = engine::Templates::Instantiate(itemPrefabs[static_cast<std::size_t>(index)], &GetTransform());
  if (!item) return;
  if (auto* icon = item->GetComponent<UIShipItem>()) icon->Init(&ship, color);
}

void UIShipsBar::ClearChildren() {
  auto& self = GetSceneObject();
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    engine::SceneObject* child = self.Child(i);
    if (child->ActiveInHierarchy()) engine::SceneObject::Destroy(child);
  }
}

void UIShipsBar::ClearItems() {
  items.clear();
  GetSceneObject().GetComponentsInChildren(items, true);
  for (UIShipItem* item : items) {
    if (&item->GetSceneObject() != &GetSceneObject()) engine::SceneObject::Destroy(&item->GetSceneObject());
  }
}

void UIShipsBar::Release() {
  if (player) player->onShipsPlacing.RemoveAll(this);
  player = nullptr;
}

// The sides belong to the level's record, which may be gone before this component.
bool UIShipsBar::IsRecordAlive() const { return bool(sharedData); }

void UIShipsBar::OnDestroy() {
  if (!IsRecordAlive()) return;
  Release();
  sharedData->onStageUpdated.RemoveAll(this);
}
