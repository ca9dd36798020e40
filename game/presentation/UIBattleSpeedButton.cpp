/*
 * Events switch the button object on and off, and a Refresh in each frame copies the stored speed
 * into the label. A press goes through the settings panel if the scene has one, else it writes the
 * stored value itself; both paths end in Refresh, which reads the result back.
 */
#include "game/presentation/UIBattleSpeedButton.h"

#include <string>

#include "engine/core/Scene.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/BattleClock.h"
#include "game/presentation/UISettingsPanel.h"
#include "game/records/EventsGame.h"

using Zarn::Eventis::EventisEmptyCallback;

void UIBattleSpeedButton::OnCreate() {
  EventisOrrinExtension::Subscribe(this, EventsGame::OnFightPressed, EventisEmptyCallback([this] { Show(true); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd, EventisEmptyCallback([this] { Show(false); }));
  Show(false);
}

void UIBattleSpeedButton::OnUpdate() { Refresh(); }

std::string UIBattleSpeedButton::SpeedText(std::int32_t speed) { return std::to_string(speed) + "x"; }

void UIBattleSpeedButton::NextSpeed() {
  // A press may come before the first update has fetched the value, so it is fetched here too.
  if (!battleSpeed) battleSpeed = BattleClock::StoredSpeed();
  if (UISettingsPanel* panel = engine::FindComponent<UISettingsPanel>()) {
    panel->NextSpeed();
  } else if (Zarn::HandyPrefs::PrefsInt* value = battleSpeed.Get()) {
    const std::int32_t now = BattleClock::SpeedOf(value);
    // With a range of 1 to 3, a speed of 2 becomes 3, and 3 wraps to 1.
    value->SetValue(now >= BattleClock::MaxSpeed ? BattleClock::MinSpeed : now + 1);
  }
  Refresh();
}

void UIBattleSpeedButton::Show(bool shown) {
  if (engine::SceneObject* b = button.Get()) b->SetActive(shown);
}

void UIBattleSpeedButton::Refresh() {
  // Asked for at the first update, after the settings panel has made the stored value.
  if (!battleSpeed) battleSpeed = BattleClock::StoredSpeed();
  const std::int32_t speed = BattleClock::SpeedOf(battleSpeed.Get());
  // The text is built only when the number changes; shownSpeed starts at 0, below the lowest
  // speed, so the first call writes the label.
  if (speed == shownSpeed) return;
  shownSpeed = speed;
  if (engine::Text* text = label.Get()) text->text = SpeedText(speed);
}
