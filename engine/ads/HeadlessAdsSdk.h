#pragma once
// AdsSdk without a network: for tests, headless tools and builds without an advertising service.
//
// Every call is appended to an AnalyticsLog (events "sdk_initialized", "interstitial_shown",
// "interstitial_skipped", "rewarded_requested", "rewarded_closed", "level_started",
// "level_completed", "level_failed", "rate_app_requested"). Settings credentials appear there
// only as "***" (or "" when unset); they are never kept or logged.
//
// Rewarded results follow the script: Always pays, Never does not, Alternating pays the 1st,
// 3rd, 5th... shown advertisement. A rewarded request "closes" at the start of the next frame
// (FrameLoop::InputPhase), where its completion is called once. A request made before
// Initialize, or while another rewarded advertisement is showing, is not shown and completes
// with false (the script does not advance). Interstitials are "shown" at once unless the
// cooldown since the last one has not passed in real time.
// Leaves out: advertisement loading times, failures of a network, banners.

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdsSdk.h"
#include "engine/ads/AnalyticsLog.h"
#include "engine/core/Event.h"

namespace engine {

enum class RewardedScript { Always, Never, Alternating };

class HeadlessAdsSdk final : public AdsSdk {
 public:
  // `analyticsPath` empty: the analytics lines stay in memory.
  explicit HeadlessAdsSdk(RewardedScript script = RewardedScript::Always, std::string analyticsPath = "");
  // Writing its analytics to analytics.jsonl in the data folder (memory when there is none).
  static std::unique_ptr<HeadlessAdsSdk> WithDataFolderLog(RewardedScript script = RewardedScript::Always);
  ~HeadlessAdsSdk() override;
  HeadlessAdsSdk(const HeadlessAdsSdk&) = delete;
  HeadlessAdsSdk& operator=(const HeadlessAdsSdk&) = delete;

  void Initialize(const AdsSdkSettings& settings) override;
  bool IsInitialized() const override { return initialized_; }
  void ShowInterstitial(std::string_view placement) override;
  bool IsRewardedReady() const override;
  void ShowRewarded(std::string_view placement, RewardedCallback onComplete) override;
  void LevelStarted(int levelNumber) override;
  void LevelCompleted(int levelNumber) override;
  void LevelFailed(int levelNumber) override;
  void RequestRateApp() override;

  // Changes the script; Alternating starts again with a paid one.
  void SetRewardedScript(RewardedScript script);
  std::size_t PendingRewardedCount() const { return pending_.size(); }
  const AnalyticsLog& Analytics() const { return analytics_; }

 private:
  struct PendingReward {
    std::string placement;
    RewardedCallback onComplete;
    bool paid = false;
    bool shown = false;
    std::int64_t requestFrame = 0;
    std::string reason;  // why it was not shown
  };

  bool NextScriptedResult();
  void Refuse(std::string_view placement, RewardedCallback onComplete, const char* reason);
  void CloseDueRewards();

  RewardedScript script_;
  int shownRewarded_ = 0;
  bool initialized_ = false;
  float cooldownSeconds_ = 0.0f;
  bool anyInterstitial_ = false;
  float lastInterstitialTime_ = 0.0f;
  std::vector<PendingReward> pending_;
  AnalyticsLog analytics_;
  EventToken frameHook_ = 0;
};

}  // namespace engine
