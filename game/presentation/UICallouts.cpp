/*
 * Turns projectile landings into short floating words drawn by a fixed pool of labels. The landing
 * events and the sides' sunk notices meet in HandleLanding, which picks the word. Show then claims
 * a slot and notes its point, age and order in `live`, which matches `slots` index by index.
 * OnLateUpdate ages the used entries and has Place project each one afresh through the camera. A
 * sunk notice must arrive before the hit event of the same shot, since only a flag joins the two.
 */
#include "game/presentation/UICallouts.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/records/EventsGame.h"
#include "game/ships/BaseAmmoController.h"

using Zarn::Eventis::EventisFullCallback;
using Zarn::Eventis::EventisParams;

void UICallouts::OnCreate() {
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoHit, EventisFullCallback([this](EventisParams& p) {
                                     if (auto* ammo = p.GetParamAs<BaseAmmoController*>()) HandleLanding(ammo->Target(), true);
                                   }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoMiss, EventisFullCallback([this](EventisParams& p) {
                                     if (auto* ammo = p.GetParamAs<BaseAmmoController*>()) HandleLanding(ammo->Target(), false);
                                   }));
}

void UICallouts::OnInit() {
  if (!sharedData) return;
  for (PlayerEntity* side : sharedData->Players()) {
    // Registered under `this`, which is what lets OnDestroy remove the handlers with
    // RemoveAll(this).
    if (side) side->onShipsDestroyed.Add(this, &UICallouts::HandleSunk);
  }
}

void UICallouts::OnDestroy() {
  // The level's record may go before the scene's components.
  if (!sharedData) return;
  for (PlayerEntity* side : sharedData->Players()) {
    if (side) side->onShipsDestroyed.RemoveAll(this);
  }
}

void UICallouts::HandleSunk(PlayerEntity*, ShipController*) { sinkPending = true; }

void UICallouts::HandleLanding(engine::Vector3 target, bool hitShip) {
  // A hit uses up the flag, so one sinking gives one "sunk" word; a miss leaves the flag as it is.
  const bool sank = hitShip && sinkPending;
  if (hitShip) sinkPending = false;
  Show(target, sank ? sunk : hitShip ? hit : miss);
}

// The slots may be handed over after creation: they are taken at the first word.
void UICallouts::TakeSlots() {
  // Resets every entry and hides every label, so words still showing are dropped when the slot
  // list changes size.
  live.assign(slots.size(), Live{});
  for (const engine::Ref<engine::Text>& slot : slots) {
    if (engine::Text* label = slot.Get()) label->GetSceneObject().SetActive(false);
  }
}

// Returns the first unused slot, else the one with the lowest order: with orders 7, 5 and 6 all in
// use it returns index 1. For an empty pool it returns 0, which is no valid index, so Show must
// check for that first.
std::size_t UICallouts::FreeSlot() const {
  std::size_t oldest = 0;
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (!live[i].used) return i;
    if (live[i].order < live[oldest].order) oldest = i;
  }
  return oldest;
}

void UICallouts::Show(engine::Vector3 world, const Word& word) {
  if (live.size() != slots.size()) TakeSlots();
  if (live.empty()) return;
  const std::size_t slot = FreeSlot();
  engine::Text* label = slots[slot].Get();
  if (!label) return;
  label->text = word.text;
  label->color = word.color;
  label->fontSize = word.fontSize;
  // The lift is added once, in world space, while the later rise is added on screen. Placing the
  // word at once shows it without waiting for the next late update.
  live[slot] = Live{world + engine::Vector3{0, lift, 0}, 0.0f, ++shownCount, true};
  Place(slot);
}

std::vector<std::string> UICallouts::Shown() const {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (live[i].used && slots[i]) order.push_back(i);
  }
  // Slots are reused in any order, so their indices say nothing about age; the order numbers do.
  std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return live[a].order < live[b].order; });
  std::vector<std::string> words;
  for (std::size_t i : order) words.push_back(slots[i]->text);
  return words;
}

// Puts the word where its point is on screen in this frame, risen and faded by its age; a
// point behind the camera hides it.
void UICallouts::Place(std::size_t slot) {
  engine::Text* label = slots[slot].Get();
  if (!label) return;
  const Live& word = live[slot];
  engine::Camera* camera = engine::Camera::Main();
  auto* rect = label->GetSceneObject().GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(label->GetSceneObject());
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(word.world) : engine::Vector3{};
  // A z of 0 or less means the point is not in front of the camera, where its projected x and y
  // would mislead. The word stays in use and goes on ageing, so it can reappear if the view turns
  // back.
  if (!camera || !rect || !canvas || screen.z <= 0.0f) {
    label->GetSceneObject().SetActive(false);
    return;
  }
  // A duration of 0 counts as finished, which avoids dividing by zero. At t = 0.75 the alpha below
  // comes to 2 - 1.5 = 0.5.
  const float t = seconds > 0.0f ? std::clamp(word.age / seconds, 0.0f, 1.0f) : 1.0f;
  // With a rise of 90, t = 0.5 and a scale factor of 2, the word stands 90 pixels above its point.
  const float risen = rise * t * canvas->ScaleFactor();  // pixels
  rect->SetWorldPosition({screen.x, screen.y + risen, 0.0f});
  // Full strength for the first half, then fading out.
  label->color.a = std::clamp(2.0f - 2.0f * t, 0.0f, 1.0f);
  label->GetSceneObject().SetActive(true);
}

// Runs after the frame's updates, so words follow a camera that was moved in them.
void UICallouts::OnLateUpdate() {
  const float step = engine::Time::DeltaTime();
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (!live[i].used) continue;
    live[i].age += step;
    if (live[i].age >= seconds) {
      live[i].used = false;
      if (engine::Text* label = slots[i].Get()) label->GetSceneObject().SetActive(false);
      continue;
    }
    Place(i);
  }
}
