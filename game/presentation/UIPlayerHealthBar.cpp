/*
 * Keeps an image's fill in step with one side's health through a chain of subscriptions: the stage
 * update picks the side, its placement event draws the bar and hooks up the damage event, and
 * damage draws it again. `player` is the state they share, so a different side may be stored only
 * after Release has unsubscribed from the previous one.
 */
#include "game/presentation/UIPlayerHealthBar.h"

#include "engine/core/Mathf.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"

void UIPlayerHealthBar::OnInit() {
  if (sharedData) sharedData->onStageUpdated.Add(this, &UIPlayerHealthBar::HandleStageUpdated);
}

void UIPlayerHealthBar::HandleStageUpdated() {
  PlayerEntity* side = target == EPlayerType::AI ? sharedData->AIPlayer() : sharedData->HumanPlayer();
  if (side != player) Release();
  player = side;
  if (!player) return;
  // Release is skipped when an update brings the same side again, so removing first keeps this
  // from becoming a second subscription.
  player->onShipsPlaced.Remove(this, &UIPlayerHealthBar::HandleShipsPlaced);
  player->onShipsPlaced.Add(this, &UIPlayerHealthBar::HandleShipsPlaced);
}

void UIPlayerHealthBar::HandleShipsPlaced(PlayerEntity* side) {
  if (!side) return;
  UpdateBar();
  // One damage handler per side, however many stages it is placed for.
  if (!side->onShipDamaged.Contains(this, &UIPlayerHealthBar::HandleShipDamaged))
    side->onShipDamaged.Add(this, &UIPlayerHealthBar::HandleShipDamaged);
  side->onShipsPlaced.Remove(this, &UIPlayerHealthBar::HandleShipsPlaced);
}

void UIPlayerHealthBar::HandleShipDamaged(PlayerEntity*, ShipController*) { UpdateBar(); }

void UIPlayerHealthBar::UpdateBar() {
  if (!player) return;
  const float start = player->StartHealth();
  // Testing `start` avoids a division by zero. With 30 health left of 120 the fill goes to 0.25.
  const float percent = start > 0.0f ? engine::Mathf::Clamp01(player->TotalHealth() / start) : 0.0f;
  engine::Ref<engine::Image> image = foreground;
  // The running tween is stopped first, so that two tweens do not write the same fill.
  fill.Kill();
  fill = engine::Tween::To<float>([image] { return image ? image->FillAmount() : 0.0f; },
                                  [image](float value) {
                                    if (image) image->SetFillAmount(value);
                                  },
                                  percent, duration);
  fill.SetTarget(*this);
}

void UIPlayerHealthBar::Release() {
  if (!player) return;
  // Clears both events, since the bar may be waiting for placement or already following damage.
  player->onShipsPlaced.RemoveAll(this);
  player->onShipDamaged.RemoveAll(this);
  player = nullptr;
}

// The sides belong to the level's record, which may be gone before this component.
bool UIPlayerHealthBar::IsRecordAlive() const { return bool(sharedData); }

void UIPlayerHealthBar::OnDestroy() {
  if (!IsRecordAlive()) return;
  Release();
  sharedData->onStageUpdated.RemoveAll(this);
}
