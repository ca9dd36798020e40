/*
 * Links level and reward events to the SDK. Creation initialises the SDK, copies the rules and
 * subscribes last, so the handlers start with both in place. The level handlers ask the catalogue
 * for the number at each event and skip their SDK call when there is none; reward requests need no
 * number and go out regardless.
 */
#include "game/meta/VantixManager.h"

#include "engine/ads/Ads.h"
#include "engine/core/Log.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/LoaderSettings.h"
#include "game/records/EventsGame.h"
#include "game/meta/VantixConfig.h"
#include "game/meta/VantixSettings.h"

using Zarn::Eventis::EventisParams;

void VantixManager::OnCreate() {
  BehaviourSingleton<VantixManager>::OnCreate();
  // A duplicate the base step has just marked for destruction must not answer events.
  if (IsDestroyPending() || GetSceneObject().IsDestroyPending()) return;
  VantixApp::Initialize();
  ApplySettings();
  Subscribe();
}

void VantixManager::ApplySettings() {
  const VantixSettings* settings = VantixSettings::Instance();
  if (!settings) return;
  interDelay = settings->interDelay;
  interName = settings->interName;
  rewardName = settings->rewardName;
  rateUsLvl = settings->rateUsLvl;
  adInterstitial = settings->adInterstitial;
  adRewarded = settings->adRewarded;
}

void VantixManager::Subscribe() {
  // Each callback holds a Ref and tests it, so an event delivered after this component is
  // destroyed does nothing.
  engine::Ref<VantixManager> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelStart, Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (self) self->HandleLevelStart();
                                   }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([self](EventisParams& args) {
                                     if (self) self->HandleLevelEnd(args);
                                   }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnNextLVLPressed,
                                   Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (self) self->HandleNextLevel();
                                   }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnCallReward,
                                   Zarn::Eventis::EventisFullCallback([self](EventisParams& args) {
                                     if (self) self->HandleCallReward(args);
                                   }));
}

// On false, level is left unchanged, so callers must test the result before using the number.
bool VantixManager::LevelNumber(int& level) {
  Core::Data::Config::LoaderSettings* catalogue = Core::Data::Config::LoaderSettings::Instance();
  if (!catalogue) {
    engine::Log::Error("VANTIX: no LoaderSettings, level not tracked");
    return false;
  }
  level = catalogue->CurrentLevel();
  return true;
}

void VantixManager::HandleLevelStart() {
  engine::Log::Info("VANTIX: LEVEL START");
  int level = 0;
  if (LevelNumber(level)) engine::Ads::Sdk().LevelStarted(level);
}

void VantixManager::HandleLevelEnd(EventisParams& args) {
  const bool won = args.GetParamAs<bool>();
  int level = 0;
  // Looked up once, before the branches, so a missing catalogue is reported for wins and losses
  // alike while the outcome is still logged.
  const bool known = LevelNumber(level);
  if (!won) {
    engine::Log::Info("VANTIX: LEVEL FAILED");
    if (known) engine::Ads::Sdk().LevelFailed(level);
    return;
  }
  engine::Log::Info("VANTIX: LEVEL COMPLETED");
  if (!known) return;
  engine::Ads::Sdk().LevelCompleted(level);
  // This is an exact match, not a multiple: with rateUsLvl 3, winning level 3 prompts and winning
  // level 6 does not. Nothing here remembers an earlier prompt, so another win of level 3 asks
  // again.
  if (level == rateUsLvl) {
    engine::Log::Info("VANTIX: SHOW RATEUS");
    engine::Ads::Sdk().RequestRateApp();
  }
}

void VantixManager::HandleNextLevel() {
  engine::Log::Info("VANTIX: TRY SHOW INTER");
  int level = 0;
  // The first test also protects the remainder below from division by zero, and it treats negative
  // delays as off. Being first, it spares the catalogue lookup and its error line when
  // interstitials are off.
  if (interDelay <= 0 || !LevelNumber(level)) return;
  // With interDelay 3, levels 3, 6 and 9 show one and 4 and 5 do not; a level number of 0 would
  // match too.
  if (level % interDelay == 0) engine::Ads::Sdk().ShowInterstitial(InterstitialPlacement());
}

void VantixManager::HandleCallReward(EventisParams& args) {
  engine::Log::Info("VANTIX: TRY SHOW REWARD");
  RewardCallback callback;
  if (const RewardCallback* given = args.GetParam().TryGet<RewardCallback>()) {
    // Copied rather than moved, because the parameter belongs to the event and other subscribers
    // may still read it.
    callback = *given;
  } else {
    // The advertisement is still requested, with an empty callback, so the requester gets no
    // result.
    engine::Log::Warning("VANTIX: reward request without a callback");
  }
  engine::Ads::Sdk().ShowRewarded(RewardedPlacement(), std::move(callback));
}
