/*
 * Keeps the fight button in step with the fleet record and turns its click into an event.
 * Initialisation subscribes to the record, applies the rule once and wires the click; after that,
 * record changes and holds both end in SetInteractable, which updates the widget and its opacity
 * together.
 */
#include "game/meta/UIFightButton.h"

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/meta/FleetRecord.h"

using Zarn::HandyPrefs::PrefsString;

bool UIFightButton::Interactable() const {
  engine::Button* widget = button.Get();
  return widget && widget->interactable;
}

void UIFightButton::SetInteractable(bool value) {
  if (engine::Button* widget = button.Get()) widget->interactable = value;
  // Opacity follows the widget's real state, so with no button the group turns transparent even
  // when value is true.
  if (engine::CanvasGroup* fade = group.Get()) fade->alpha = Interactable() ? 1.0f : 0.0f;
}

void UIFightButton::Refresh() {
  Zarn::HandyPrefs::PrefsString* fleet = playerShips.Get();
  // The record is null until OnInit has fetched it, which counts as an empty fleet.
  SetInteractable(!held && fleet && !fleet->Value().empty());
}

void UIFightButton::SetHeld(bool value) {
  held = value;
  if (held) {
    SetInteractable(false);
  } else if (enabled) {
    Refresh();
  }
}

void UIFightButton::OnInit() {
  if (!enabled) return;
  group = GetSceneObject().GetComponent<engine::CanvasGroup>();
  playerShips = FleetRecord::Value();
  if (PrefsString* fleet = playerShips.Get()) fleet->OnValueChanged.Add(this, &UIFightButton::OnFleetChanged);
  Refresh();
  engine::Ref<UIFightButton> self(this);
  if (engine::Button* widget = button.Get()) widget->onClick.Add([self] {
      if (UIFightButton* fight = self.Get()) EventisOrrinExtension::OnEvent(fight, EventsGame::OnFightPressed);
    });
}

void UIFightButton::OnDestroy() {
  if (PrefsString* fleet = playerShips.Get()) fleet->OnValueChanged.Remove(this, &UIFightButton::OnFleetChanged);
}

void UIFightButton::OnFleetChanged(const std::string&, const std::string& value) { SetInteractable(!held && !value.empty()); }
