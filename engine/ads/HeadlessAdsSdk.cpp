// The headless advertising service: scripted results, frame-hook completions, analytics lines
// (see HeadlessAdsSdk.h for what it offers and leaves out).
#include "engine/ads/HeadlessAdsSdk.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Shows that a credential was given without showing any part of it.
std::string Masked(const std::string& secret) { return secret.empty() ? "" : "***"; }

}  // namespace

// The hook captures this, so the destructor has to remove it, or the frame loop would call into a
// destroyed object.
HeadlessAdsSdk::HeadlessAdsSdk(RewardedScript script, std::string analyticsPath)
    : script_(script), analytics_(std::move(analyticsPath)) {
  frameHook_ = FrameLoop::InputPhase().Add([this] { CloseDueRewards(); });
}

std::unique_ptr<HeadlessAdsSdk> HeadlessAdsSdk::WithDataFolderLog(RewardedScript script) {
  return std::make_unique<HeadlessAdsSdk>(script, AnalyticsLog::DefaultPath());
}

HeadlessAdsSdk::~HeadlessAdsSdk() { FrameLoop::InputPhase().Remove(frameHook_); }

void HeadlessAdsSdk::Initialize(const AdsSdkSettings& settings) {
  if (initialized_) {
    Log::Warning("Ads SDK already initialised, second initialisation ignored");
    return;
  }
  initialized_ = true;
  // A negative or NaN cooldown fails the comparison and becomes 0.
  cooldownSeconds_ = settings.interstitialCooldownSeconds > 0.0f ? settings.interstitialCooldownSeconds : 0.0f;
  analytics_.Append("sdk_initialized", {{"test_mode", settings.testMode},
                                        {"app_key", Masked(settings.appKey)},
                                        {"game_key", Masked(settings.gameKey)},
                                        {"game_secret", Masked(settings.gameSecret)},
                                        {"interstitial_cooldown", static_cast<double>(cooldownSeconds_)}});
  Log::Info(settings.testMode ? "Ads SDK initialised (headless, test mode)" : "Ads SDK initialised (headless)");
}

void HeadlessAdsSdk::ShowInterstitial(std::string_view placement) {
  std::string name(placement);
  float now = Time::RealTime();
  if (!initialized_) {
    // The explicit std::string matters: under older C++17 rules a bare literal could select the
    // variant's bool alternative.
    analytics_.Append("interstitial_skipped", {{"placement", name}, {"reason", std::string("not_initialized")}});
    return;
  }
  // The flag lets the first interstitial through however early it comes. With a cooldown of 30 and
  // one shown at 10, a call at 39 is skipped and one at 40 is shown. A skip leaves the stored time
  // alone, so it does not lengthen the wait.
  if (anyInterstitial_ && now - lastInterstitialTime_ < cooldownSeconds_) {
    analytics_.Append("interstitial_skipped", {{"placement", name}, {"reason", std::string("cooldown")}});
    return;
  }
  anyInterstitial_ = true;
  lastInterstitialTime_ = now;
  analytics_.Append("interstitial_shown", {{"placement", name}});
}

// Refused requests also wait in pending_, but with shown false, so they do not block a new one.
bool HeadlessAdsSdk::IsRewardedReady() const {
  if (!initialized_) return false;
  for (const PendingReward& reward : pending_) {
    if (reward.shown) return false;
  }
  return true;
}

void HeadlessAdsSdk::ShowRewarded(std::string_view placement, RewardedCallback onComplete) {
  if (!initialized_) return Refuse(placement, std::move(onComplete), "not_initialized");
  if (!IsRewardedReady()) return Refuse(placement, std::move(onComplete), "already_showing");
  // The result is drawn here, after both refusals, so a refused request uses up no turn of the
  // script. It is fixed from now on: a later SetRewardedScript does not alter a request already
  // pending.
  PendingReward reward{std::string(placement), std::move(onComplete), NextScriptedResult(), true, Time::FrameCount(), ""};
  analytics_.Append("rewarded_requested", {{"placement", reward.placement}});
  pending_.push_back(std::move(reward));
}

// Queues the request as unpaid and not shown, so the caller gets its answer through
// CloseDueRewards on a later frame, just as for a shown one.
void HeadlessAdsSdk::Refuse(std::string_view placement, RewardedCallback onComplete, const char* reason) {
  PendingReward reward{std::string(placement), std::move(onComplete), false, false, Time::FrameCount(), reason};
  analytics_.Append("rewarded_requested", {{"placement", reward.placement}});
  pending_.push_back(std::move(reward));
}

bool HeadlessAdsSdk::NextScriptedResult() {
  // The value before the increment is used: index 0 pays under Alternating, 1 does not, 2 pays
  // again.
  int index = shownRewarded_++;
  switch (script_) {
    case RewardedScript::Always: return true;
    case RewardedScript::Never: return false;
    case RewardedScript::Alternating: return index % 2 == 0;
  }
  return false;
}

void HeadlessAdsSdk::SetRewardedScript(RewardedScript script) {
  script_ = script;
  shownRewarded_ = 0;
}

// Works in three passes: due requests move out of pending_, their closings are logged, then the
// completions run. Because pending_ is no longer being walked by then, a completion may call
// ShowRewarded again, and the reward just closed no longer makes IsRewardedReady false.
void HeadlessAdsSdk::CloseDueRewards() {
  // A request made earlier in this same frame closes on the next one.
  std::int64_t frame = Time::FrameCount();
  std::vector<PendingReward> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->requestFrame < frame) {
      due.push_back(std::move(*it));
      // erase returns the element after the removed one, so the iterator must not be advanced as
      // well.
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (const PendingReward& reward : due) {
    std::vector<AnalyticsLog::Field> fields{{"placement", reward.placement}, {"paid", reward.paid}};
    if (!reward.reason.empty()) fields.push_back({"reason", reward.reason});
    analytics_.Append("rewarded_closed", fields);
  }
  // A completion may replace or destroy this SDK: nothing of `this` is touched from here on.
  for (const PendingReward& reward : due) {
    // A request without a completion has still been logged as closed.
    if (reward.onComplete) reward.onComplete(reward.paid);
  }
}

void HeadlessAdsSdk::LevelStarted(int levelNumber) {
  analytics_.Append("level_started", {{"level", static_cast<std::int64_t>(levelNumber)}});
}

void HeadlessAdsSdk::LevelCompleted(int levelNumber) {
  analytics_.Append("level_completed", {{"level", static_cast<std::int64_t>(levelNumber)}, {"score", std::int64_t{0}}});
}

void HeadlessAdsSdk::LevelFailed(int levelNumber) {
  analytics_.Append("level_failed", {{"level", static_cast<std::int64_t>(levelNumber)}, {"score", std::int64_t{0}}});
}

void HeadlessAdsSdk::RequestRateApp() { analytics_.Append("rate_app_requested"); }

}  // namespace engine
