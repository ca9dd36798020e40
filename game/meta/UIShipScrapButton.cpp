/*
 * Lets the player give up one ship for coins in three steps: a press opens the choice, a tap on
 * the field picks a ship, and the next press scraps it. The press and tap handlers share the step,
 * the chosen ship and its saved scale. Reset is the common way back to idle and restores that
 * scale before forgetting the ship. A change of the fleet record resets too, so a choice does not
 * outlast the fleet it was made in.
 */
#include "game/meta/UIShipScrapButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/InputData.h"
#include "framework/input/TouchRaycast.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/meta/FleetRecord.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/MonetizationSettings.h"
#include "game/records/GameSettings.h"
#include "game/ships/PlayerData.h"
#include "game/ships/ShipController.h"

using Zarn::HandyPrefs::PrefsString;

namespace {

bool LessonsDone() {
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  // With no catalogue the lessons count as unfinished, which keeps the button closed.
  return catalogue && catalogue->TutorialPassed();
}

bool OverWidget(engine::Vector3 screenPoint) { return engine::UIEventSystem::Raycast({screenPoint.x, screenPoint.y}) != nullptr; }

}  // namespace

bool UIShipScrapButton::Interactable() const {
  engine::Button* widget = button.Get();
  return widget && widget->interactable;
}

void UIShipScrapButton::OnInit() {
  group = GetSceneObject().GetComponent<engine::CanvasGroup>();
  playerShips = FleetRecord::Value();
  if (PrefsString* fleet = playerShips.Get()) fleet->OnValueChanged.Add(this, &UIShipScrapButton::OnFleetChanged);
  engine::Ref<UIShipScrapButton> self(this);
  if (engine::Button* widget = button.Get()) widget->onClick.Add([self] {
      if (UIShipScrapButton* scrap = self.Get()) scrap->HandlePress();
    });
  EventisOrrinExtension::Subscribe(this, EventsInput::OnInput, Zarn::Eventis::EventisFullCallback([self](Zarn::Eventis::EventisParams& param) {
                                     if (UIShipScrapButton* scrap = self.Get()) scrap->HandleInput(param);
                                   }));
  Reset();
}

void UIShipScrapButton::OnDisable() {
  // The shop closes on Fight: a choice left open ends with it.
  if (step != Step::Idle) Reset();
}

void UIShipScrapButton::OnDestroy() {
  if (PrefsString* fleet = playerShips.Get()) fleet->OnValueChanged.Remove(this, &UIShipScrapButton::OnFleetChanged);
}

void UIShipScrapButton::OnFleetChanged(const std::string&, const std::string&) { Reset(); }

bool UIShipScrapButton::Allowed() const {
  PlayerData* fleet = FleetRecord::Find();
  // Two ships are the minimum, so that scrapping leaves at least one: a fleet of 2 drops to 1, and
  // a fleet of 1 cannot be scrapped.
  return LessonsDone() && fleet && fleet->ShipsCount() >= 2;
}

void UIShipScrapButton::HandlePress() {
  if (!Allowed()) return;
  switch (step) {
    case Step::Idle:
      step = Step::Choosing;
      Refresh();
      break;
    // A second press before any ship was picked cancels the choice.
    case Step::Choosing: Reset(); break;
    case Step::Chosen: Scrap(); break;
  }
}

void UIShipScrapButton::HandleInput(Zarn::Eventis::EventisParams& param) {
  if (step == Step::Idle) return;
  const InputData input = param.GetParamAs<InputData>();
  if (input.State() == EInputState::Start) {
    // Cleared before the tests below, so a press that starts on a widget or on open water does not
    // keep the ship of an earlier gesture.
    pressed.Reset();
    if (OverWidget(input.StartPoint())) return;
    engine::RaycastHit hit;
    GameSettings* settings = GameSettings::Instance();
    if (settings && engine::Physics::Raycast(TouchRaycast::GetRay(input.StartPoint()), hit, settings->ShipMask())) {
      engine::Collider* collider = hit.collider.Get();
      pressed = collider ? collider->GetSceneObject().GetComponentInParent<ShipController>(true) : nullptr;
    }
    return;
  }
  // The start point is tested again at the end of the gesture. Otherwise the press on this very
  // button could be read as a tap beside the ships and reset the choice it had just opened.
  if (input.State() != EInputState::End || OverWidget(input.StartPoint())) return;
  HandleTap(input.EndPoint());
}

void UIShipScrapButton::HandleTap(engine::Vector3 screenPoint) {
  ShipController* ship = nullptr;
  engine::RaycastHit hit;
  GameSettings* settings = GameSettings::Instance();
  if (settings && engine::Physics::Raycast(TouchRaycast::GetRay(screenPoint), hit, settings->ShipMask())) {
    engine::Collider* collider = hit.collider.Get();
    ship = collider ? collider->GetSceneObject().GetComponentInParent<ShipController>(true) : nullptr;
  }
  PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr;
  if (ship && human && human->IsShipOwned(ship)) {
    // A drag from one ship to another (a merge) is no choice.
    if (pressed.Get() == ship) Choose(ship);
    return;
  }
  // A ship the human side does not own changes nothing; only a tap that finds no ship at all
  // cancels the choice.
  if (!ship) Reset();
}

void UIShipScrapButton::Choose(ShipController* ship) {
  // The old scale goes back before chosenScale is overwritten. This matters when the same ship is
  // tapped twice: with a factor of 1.1, a ship of scale 1 would otherwise be saved at 1.1 and grow
  // to 1.21.
  if (ShipController* previous = chosen.Get()) previous->GetTransform().SetLocalScale(chosenScale);
  chosen = ship;
  chosenScale = ship->GetTransform().LocalScale();
  ship->GetTransform().SetLocalScale(chosenScale * kChosenScale);
  step = Step::Chosen;
  Refresh();
}

void UIShipScrapButton::Scrap() {
  ShipController* ship = chosen.Get();
  PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr;
  PlayerData* fleet = FleetRecord::Find();
  MonetizationSettings* coins = MonetizationSettings::Instance();
  // Checked again here because the ship may have gone since it was picked; the reference then
  // yields null and the choice is dropped without payment.
  if (!ship || !human || !fleet || !coins || fleet->ShipsCount() < 2) {
    Reset();
    return;
  }
  // Restored before the ship returns to the pool, so that it is not handed out again enlarged.
  ship->GetTransform().SetLocalScale(chosenScale);
  chosen.Reset();
  // The refund and the pool component are read first, while the ship is still whole and on the
  // field.
  const int refund = coins->ScrapRefund(MergeHandles::DecksOf(*ship));
  auto* pooled = ship->GetSceneObject().GetComponent<Core::Pool::PoolObject>();
  human->RemoveShip(ship);
  // Set before the record changes: the next call can lead to OnFleetChanged and so to Reset, which
  // must find no ship chosen and no step open.
  step = Step::Idle;
  fleet->RemoveShip(pooled ? pooled->ID() : std::string{});
  // Pooled ships go back for reuse; a ship without a pool component, or with no pool present, is
  // destroyed instead.
  if (Core::Pool::ObjectsPool* pool = Core::Pool::ObjectsPool::Instance(); pool && pooled) {
    pool->Realese(pooled);
  } else {
    engine::SceneObject::Destroy(&ship->GetSceneObject());
  }
  coins->Transaction(refund);
  engine::Log::Info(kScrapped, this);
  Reset();
}

// Can run at any step and more than once: with no ship chosen it just clears the state and redraws
// the button.
void UIShipScrapButton::Reset() {
  if (ShipController* ship = chosen.Get()) ship->GetTransform().SetLocalScale(chosenScale);
  chosen.Reset();
  pressed.Reset();
  step = Step::Idle;
  Refresh();
}

void UIShipScrapButton::Refresh() {
  const bool allowed = Allowed();
  if (engine::Button* widget = button.Get()) widget->interactable = allowed;
  if (engine::CanvasGroup* fade = group.Get()) fade->alpha = allowed ? 1.0f : 0.0f;
  engine::Text* text = label.Get();
  if (!text) return;
  switch (step) {
    case Step::Idle: text->text = idleText; break;
    case Step::Choosing: text->text = chooseText; break;
    case Step::Chosen: {
      MonetizationSettings* coins = MonetizationSettings::Instance();
      ShipController* ship = chosen.Get();
      // Uses the same calculation as Scrap, so the label shows the sum that the next press pays;
      // it reads 0 when the ship or the settings are absent.
      text->text = confirmText + std::to_string(coins && ship ? coins->ScrapRefund(MergeHandles::DecksOf(*ship)) : 0);
      break;
    }
  }
}
