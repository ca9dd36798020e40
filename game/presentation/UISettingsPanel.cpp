/*
 * Runs the settings panel: opening and closing, the option switches and the battle speed. The
 * options live in stored flags, and the speed, pause and in-battle state in `clock`; a change goes
 * there first, and Refresh then rewrites the labels from them. Open and Close pair the clock's
 * pause with a hold on touch input. OnDestroy lets go of the input and stops the clock, so a panel
 * destroyed while open does not keep the touches held.
 */
#include "game/presentation/UISettingsPanel.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/TouchInputHandler.h"
#include "game/presentation/PlayerOptions.h"
#include "game/records/EventsGame.h"

using Zarn::Eventis::EventisEmptyCallback;
using Zarn::HandyPrefs::PrefsBool;

namespace {

// A prefix of "Speed" and a value of "2x" give "Speed: 2x".
void Show(const UISettingsPanel::Label& label, const std::string& value) {
  if (engine::Text* text = label.text.Get()) text->text = label.prefix + ": " + value;
}

}  // namespace

void UISettingsPanel::OnCreate() {
  soundFlag = PlayerOptions::Sound();
  musicFlag = PlayerOptions::Music();
  vibrationFlag = PlayerOptions::Vibration();
  motionFlag = PlayerOptions::ReducedMotion();
  // Loaded before Refresh below, which reads the clock's speed for its label.
  clock.Load();
  EventisOrrinExtension::Subscribe(this, EventsGame::OnFightPressed, EventisEmptyCallback([this] { SetBattle(true); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd, EventisEmptyCallback([this] { SetBattle(false); }));
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
  Refresh();
}

void UISettingsPanel::OnUpdate() {
  // This component has to stay active while the panel object is hidden, or the key could not open
  // it.
  if (engine::Input::GetKeyDown(engine::Key::Escape)) Toggle();
}

void UISettingsPanel::OnDestroy() {
  HoldInput(false);
  clock.Stop();
}

void UISettingsPanel::Open() {
  // Makes a repeated call do nothing, so the pause and the input hold are taken once for each
  // opening.
  if (open) return;
  open = true;
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(true);
  HoldInput(true);
  Refresh();
  clock.SetPaused(true);
}

void UISettingsPanel::Close() {
  if (!open) return;
  open = false;
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
  HoldInput(false);
  clock.SetPaused(false);
}

void UISettingsPanel::Toggle() {
  if (open) {
    Close();
  } else {
    Open();
  }
}

void UISettingsPanel::ToggleSound() { Flip(soundFlag.Get()); }
void UISettingsPanel::ToggleMusic() { Flip(musicFlag.Get()); }
void UISettingsPanel::ToggleVibration() { Flip(vibrationFlag.Get()); }
void UISettingsPanel::ToggleReducedMotion() { Flip(motionFlag.Get()); }

// UIBattleSpeedButton calls this too, so it must work with the panel closed; it does not look at
// `open`.
void UISettingsPanel::NextSpeed() {
  clock.NextSpeed();
  Refresh();
}

void UISettingsPanel::Quit() { engine::Application::Quit(); }

float UISettingsPanel::WantedTimeScale() const { return clock.TimeScale(); }

void UISettingsPanel::SetBattle(bool battle) { clock.SetInBattle(battle); }

// The battle's touches would otherwise go on marking cells under the panel.
void UISettingsPanel::HoldInput(bool hold) {
  if (!hold) {
    // heldInput is empty when nothing was held, so a release without a hold, as in OnDestroy with
    // the panel closed, enables nothing.
    if (TouchInputHandler* input = heldInput.Get()) input->SetEnabled(true);
    heldInput.Reset();
    return;
  }
  TouchInputHandler* input = engine::FindComponent<TouchInputHandler>();
  // Only a handler that was enabled is taken and remembered. One that was already switched off
  // stays off when the panel closes.
  if (!input || !input->Enabled()) return;
  input->SetEnabled(false);
  heldInput = input;
}

void UISettingsPanel::Flip(PrefsBool* flag) {
  if (!flag) return;
  flag->SetValue(!flag->Value());
  Refresh();
}

void UISettingsPanel::Refresh() {
  auto onOff = [](PrefsBool* flag) { return std::string(PlayerOptions::IsOn(flag) ? "On" : "Off"); };
  Show(sound, onOff(soundFlag.Get()));
  Show(music, onOff(musicFlag.Get()));
  Show(vibration, onOff(vibrationFlag.Get()));
  // This flag is read directly, so it is tested first; without it the label keeps the text it has.
  if (PrefsBool* flag = motionFlag.Get()) Show(motion, flag->Value() ? "On" : "Off");
  Show(speed, std::to_string(clock.Speed()) + "x");
}
