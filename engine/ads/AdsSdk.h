#pragma once
// The advertising and analytics service the game reports to: start-up, interstitial and
// rewarded advertisements, level tracking, the rate-the-app prompt. Ads::Sdk() (Ads.h) gives
// the installed implementation; HeadlessAdsSdk stands in for a real network.
//
// Call order: Initialize once, before the first scene loads; the rest any time after (calls
// before it are answered as "no advertisement"). Main thread only. A rewarded completion is
// never called inside ShowRewarded: it comes on a later frame, once per request.
// Leaves out: banners, purchases, remote configuration, attribution, consent dialogs.

#include <string>
#include <string_view>

#include "engine/core/Function.h"

namespace engine {

// Supplied by the program from its build settings. The keys and the secret are credentials:
// implementations never write them to a log or a file.
struct AdsSdkSettings {
  std::string appKey;
  std::string gameKey;
  std::string gameSecret;
  bool testMode = false;
  // Real seconds that must pass after an interstitial before the next one is shown.
  float interstitialCooldownSeconds = 0.0f;
};

class AdsSdk {
 public:
  // `paid` is true when the player watched to the end and earned the reward.
  using RewardedCallback = Function<void(bool paid)>;

  virtual ~AdsSdk() = default;

  virtual void Initialize(const AdsSdkSettings& settings) = 0;
  virtual bool IsInitialized() const = 0;
  // No result and no close notification.
  virtual void ShowInterstitial(std::string_view placement) = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded(std::string_view placement, RewardedCallback onComplete) = 0;
  virtual void LevelStarted(int levelNumber) = 0;
  // Completion and failure are reported with a score of 0.
  virtual void LevelCompleted(int levelNumber) = 0;
  virtual void LevelFailed(int levelNumber) = 0;
  virtual void RequestRateApp() = 0;
};

}  // namespace engine
