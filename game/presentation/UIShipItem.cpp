/*
 * Ties one icon to one ship through the ship's onDestroyed event; `isInited` blocks a second
 * subscription until Release clears it.
 */
#include "game/presentation/UIShipItem.h"

#include "engine/core/SceneObject.h"
#include "game/ships/ShipController.h"

void UIShipItem::Init(ShipController* target, engine::Color color) {
  if (isInited) return;
  isInited = true;
  if (auto* image = GetSceneObject().GetComponent<engine::Image>()) image->color = color;
  // A reused icon may still show the sunk image from its previous ship.
  if (destroyedImage) destroyedImage->GetSceneObject().SetActive(false);
  ship = target;
  if (ship) ship->onDestroyed.Add(this, &UIShipItem::HandleDestroyed);
}

void UIShipItem::HandleDestroyed(ShipController* target) {
  if (!target || !destroyedImage) return;
  // The health decides, not the event alone: a ship reporting with health left hides the image
  // again.
  destroyedImage->GetSceneObject().SetActive(target->Health() <= 0.0f);
}

bool UIShipItem::IsShownDestroyed() const { return destroyedImage && destroyedImage->GetSceneObject().ActiveSelf(); }

void UIShipItem::Release() {
  if (ship) ship->onDestroyed.RemoveAll(this);
  ship = nullptr;
  isInited = false;
}

void UIShipItem::OnDestroy() {
  if (ship) ship->onDestroyed.RemoveAll(this);
}
