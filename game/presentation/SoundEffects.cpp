/*
 * Turns game events into audio calls: handlers hooked to the event bus, the sides, the buttons and
 * two preferences end in an effect, a vibration or a change of the music loop. OnCreate takes the
 * preference handles before it hooks anything, since the handlers read them. The sides wait for
 * OnInit because they are reached through the level record.
 */
#include "game/presentation/SoundEffects.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Vibration.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/meta/MonetizationSettings.h"
#include "game/presentation/PlayerOptions.h"
#include "game/records/EventsGame.h"

using engine::SoundId;
using Zarn::Eventis::EventisEmptyCallback;
using Zarn::HandyPrefs::PrefsInt;

namespace {
constexpr float kMusicVolume = 0.35f;
}  // namespace

void SoundEffects::PlayEffect(SoundId id, float volume) {
  // The option is read on each call, so a toggle counts from the next effect on and needs no
  // listener of its own.
  if (PlayerOptions::IsOn(sound.Get())) engine::Audio::Play(id, volume);
}

void SoundEffects::OnCreate() {
  sound = PlayerOptions::Sound();
  music = PlayerOptions::Music();
  vibration = PlayerOptions::Vibration();
  coins = PrefsInt::Create(MonetizationSettings::CurrencyKey, 0);
  if (PrefsInt* balance = coins.Get()) {
    // The starting balance is taken before listening, so the first change is compared with it and
    // not with 0; otherwise spending from 500 down to 400 would sound like a gain.
    lastCoins = balance->Value();
    balance->OnValueChanged.Add(this, &SoundEffects::HandleCoins);
  }
  if (auto* flag = music.Get()) flag->OnValueChanged.Add(this, &SoundEffects::HandleMusic);
  // HandleMusic answers later changes, so the setting as it stands now has to be applied once
  // here.
  FollowMusic(PlayerOptions::IsOn(music.Get()));
  SubscribeBus();
  HookButtons();
}

void SoundEffects::SubscribeBus() {
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoMiss, EventisEmptyCallback([this] { PlayEffect(SoundId::Splash); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoHit, EventisEmptyCallback([this] { PlayEffect(SoundId::Hit, 1.0f); }));
}

void SoundEffects::HookButtons() {
  // OnDestroy does not take these callbacks off the buttons, so each holds a Ref and does nothing
  // once the component is gone.
  engine::Ref<SoundEffects> self(this);
  for (engine::Button* button : engine::FindComponents<engine::Button>(true)) {
    button->onClick.Add([self] {
      if (self) self->PlayEffect(SoundId::Button, 0.6f);
    });
  }
}

void SoundEffects::OnInit() { HookSides(); }

void SoundEffects::HookSides() {
  SharedData* level = sharedData.Get();
  if (!level) return;
  for (PlayerEntity* side : level->Players()) {
    if (!side) continue;
    side->onLaunched.Add(this, &SoundEffects::HandleLaunch);
    side->onShipsDestroyed.Add(this, &SoundEffects::HandleSunk);
  }
  // The human side alone gets this handler, which keeps damage to the computer's ships from
  // buzzing the device.
  if (PlayerEntity* human = level->HumanPlayer()) human->onShipDamaged.Add(this, &SoundEffects::HandleHumanDamage);
}

void SoundEffects::UnhookSides() {
  SharedData* level = sharedData.Get();
  if (!level) return;
  for (PlayerEntity* side : level->Players()) {
    if (!side) continue;
    side->onLaunched.RemoveAll(this);
    side->onShipsDestroyed.RemoveAll(this);
    side->onShipDamaged.RemoveAll(this);
  }
}

void SoundEffects::OnUpdate() {
  if (touched || engine::Input::TouchCount() == 0) return;
  // Latched on the first touch, so Resume is called once in the component's life and later frames
  // return early.
  touched = true;
  engine::Audio::Resume();
}

void SoundEffects::OnDestroy() {
  UnhookSides();
  if (PrefsInt* balance = coins.Get()) balance->OnValueChanged.RemoveAll(this);
  if (auto* flag = music.Get()) flag->OnValueChanged.RemoveAll(this);
}

void SoundEffects::HandleLaunch(PlayerEntity*) {
  PlayEffect(SoundId::Fire);
  PlayEffect(SoundId::Flight, 0.4f);
}

void SoundEffects::HandleSunk(PlayerEntity*, ShipController*) { PlayEffect(SoundId::Sink, 1.0f); }

void SoundEffects::HandleHumanDamage(PlayerEntity*, ShipController*) {
  if (PlayerOptions::IsOn(vibration.Get())) engine::Vibration::Vibrate(kVibrationMilliseconds);
}

void SoundEffects::HandleCoins(const std::string&, const std::int32_t& value) {
  if (value > lastCoins) PlayEffect(SoundId::Coin);
  // Updated on falls as well as rises: after 150 drops to 120, a rise to 130 still counts as a
  // gain and plays.
  lastCoins = value;
}

void SoundEffects::HandleMusic(const std::string&, const bool& on) { FollowMusic(on); }

void SoundEffects::FollowMusic(bool on) {
  if (on) {
    engine::Audio::StartMusic(kMusicVolume);
  } else {
    engine::Audio::StopMusic();
  }
}
