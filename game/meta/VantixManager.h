#pragma once
// VantixManager: turns game moments on the event bus into calls of the advertising and
// analytics SDK (engine::Ads::Sdk()). A component singleton; it must exist before the level's
// controller subscribes, so that its next-level handler runs first and sees the number of the
// level just finished.
//
//   "ON_LEVEL_START"      tracks the level as started
//   "ON_LEVEL_END" (bool) tracks it as completed (true) or failed; a win of level rateUsLvl
//                         also opens the rate-the-app prompt
//   "ON_LVLNEXT_PRESSED"  shows the interstitial "<adInterstitial>_<interName>" when the level
//                         number is a multiple of interDelay (0: never)
//   "ON_CALL_REWARD"      shows the rewarded "<adRewarded>_<rewardName>" and hands the
//                         parameter, an engine::Function<void(bool)>, to the SDK unchanged: it is
//                         called once, on a later frame, with whether the reward was earned
//
// The level number is LoaderSettings::CurrentLevel() at the moment of the call. The rules
// and placement names are copied from VantixSettings at creation (fields keep their defaults
// when there is none). At creation the SDK is initialised if the program has not done so.

#include <string>

#include "engine/core/Function.h"
#include "framework/singletons/BehaviourSingleton.h"

namespace Zarn::Eventis {
class EventisParams;
}

class VantixManager : public Zarn::OrrinSingleton::BehaviourSingleton<VantixManager> {
 public:
  using RewardCallback = engine::Function<void(bool)>;

  int interDelay = 3;
  std::string interName = "win";
  std::string rewardName = "reward";
  int rateUsLvl = 3;
  std::string adInterstitial = "ad_interstitial";
  std::string adRewarded = "ad_rewarded";

  std::string InterstitialPlacement() const { return adInterstitial + "_" + interName; }
  std::string RewardedPlacement() const { return adRewarded + "_" + rewardName; }

 protected:
  void OnCreate() override;

 private:
  void ApplySettings();
  void Subscribe();
  void HandleLevelStart();
  void HandleLevelEnd(Zarn::Eventis::EventisParams& args);
  void HandleNextLevel();
  void HandleCallReward(Zarn::Eventis::EventisParams& args);
  // False (with an error line) when there is no catalogue.
  static bool LevelNumber(int& level);
};
