#include "game/presentation/UISettingsPanel.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/TouchInputHandler.h"
#include "game/presentation/PlayerOptions.h"
#include "game/records/EventsGame.h"

using Zarn::Eventis::EventisEmptyCallback;
using Zarn::HandyPrefs::PrefsBool;

namespace {

void Show(const UISettingsPanel::Label& label, const std::string& value) {
  if (engine::Text* text = label.text.Get()) text->text = label.prefix + ": " + value;
}

}  // namespace

void UISettingsPanel::OnCreate() {
  soundFlag = PlayerOptions::Sound();
  musicFlag = PlayerOptions::Music();
  vibrationFlag = PlayerOptions::Vibration();
  motionFlag = PlayerOptions::ReducedMotion();
  battleSpeed = PlayerOptions::BattleSpeed();
  EventisOrrinExtension::Subscribe(this, EventsGame::OnFightPressed, EventisEmptyCallback([this] { SetBattle(true); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd, EventisEmptyCallback([this] { SetBattle(false); }));
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
  Refresh();
  ApplyTimeScale();
}

void UISettingsPanel::OnUpdate() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) Toggle();
}

void UISettingsPanel::OnDestroy() {
  HoldInput(false);
  engine::Time::SetTimeScale(1.0f);
}

void UISettingsPanel::Open() {
  if (open) return;
  open = true;
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(true);
  HoldInput(true);
  Refresh();
  ApplyTimeScale();
}

void UISettingsPanel::Close() {
  if (!open) return;
  open = false;
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
  HoldInput(false);
  ApplyTimeScale();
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

void UISettingsPanel::NextSpeed() {
  Zarn::HandyPrefs::PrefsInt* value = battleSpeed.Get();
  if (!value) return;
  const std::int32_t now = PlayerOptions::SpeedOf(value);
  value->SetValue(now >= PlayerOptions::MaxBattleSpeed ? PlayerOptions::MinBattleSpeed : now + 1);
  Refresh();
  ApplyTimeScale();
}

void UISettingsPanel::Quit() { engine::Application::Quit(); }

float UISettingsPanel::WantedTimeScale() const {
  if (open) return 0.0f;
  if (!inBattle) return 1.0f;
  return static_cast<float>(PlayerOptions::SpeedOf(battleSpeed.Get()));
}

void UISettingsPanel::SetBattle(bool battle) {
  inBattle = battle;
  ApplyTimeScale();
}

void UISettingsPanel::ApplyTimeScale() const { engine::Time::SetTimeScale(WantedTimeScale()); }

// The battle's touches would otherwise go on marking cells under the panel.
void UISettingsPanel::HoldInput(bool hold) {
  if (!hold) {
    if (TouchInputHandler* input = heldInput.Get()) input->SetEnabled(true);
    heldInput.Reset();
    return;
  }
  TouchInputHandler* input = engine::FindComponent<TouchInputHandler>();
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
  if (PrefsBool* flag = motionFlag.Get()) Show(motion, flag->Value() ? "On" : "Off");
  Show(speed, std::to_string(PlayerOptions::SpeedOf(battleSpeed.Get())) + "x");
}
