#pragma once
// SoundEffects: the battle's sounds, a component of the level scene. It plays through the
// Audio service:
//   - a ship's volley (a side's launch): the shot and the projectile's whistle;
//   - "ON_AMMO_MISS": a splash; "ON_AMMO_HIT": a hit (and a buzz, when vibration is on, if
//     the hit ship is the player's: the human side's damage);
//   - a ship of either side sunk: the sinking;
//   - the coin balance going up: coins;
//   - a click of any button of the scene made before this component: a tick.
// Effects play only while the sound option is on. The music loop plays while the music
// option is on and follows its changes; it is left playing when the scene goes, so the next
// level goes on with it. The first touch of the scene resumes audio held back by the
// platform until the user has touched the page (browsers).
//
// Make it after the scene's screens (its buttons are hooked at creation). The sides are
// hooked when the level's record is announced (SharedBehaviour) and unhooked when the
// component goes. No heap allocation happens while it plays.

#include <cstdint>
#include <string>

#include "engine/audio/SoundId.h"
#include "engine/core/Ref.h"
#include "game/battle/SharedBehaviour.h"
#include "framework/prefs/PrefsBool.h"
#include "framework/prefs/PrefsInt.h"

class PlayerEntity;
class ShipController;

class SoundEffects : public SharedBehaviour {
 public:
  static constexpr int kVibrationMilliseconds = 120;

  // Plays the effect when the sound option is on.
  void PlayEffect(engine::SoundId id, float volume = 0.8f);

 protected:
  void OnCreate() override;
  void OnInit() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void SubscribeBus();
  void HookButtons();
  void HookSides();
  void UnhookSides();
  void HandleLaunch(PlayerEntity* side);
  void HandleSunk(PlayerEntity* side, ShipController* ship);
  void HandleHumanDamage(PlayerEntity* side, ShipController* ship);
  void HandleCoins(const std::string& key, const std::int32_t& value);
  void HandleMusic(const std::string& key, const bool& on);
  void FollowMusic(bool on);

  engine::Ref<Zarn::HandyPrefs::PrefsBool> sound;
  engine::Ref<Zarn::HandyPrefs::PrefsBool> music;
  engine::Ref<Zarn::HandyPrefs::PrefsBool> vibration;
  engine::Ref<Zarn::HandyPrefs::PrefsInt> coins;
  std::int32_t lastCoins = 0;
  bool touched = false;
};
