// The installed advertising service and its default (see Ads.h).
#include "engine/ads/Ads.h"

#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/core/FrameLoop.h"

namespace engine {

namespace {

// Holds the one installed advertising service, built on first use and swapped by Install.
std::unique_ptr<AdsSdk> MakeDefault() { return std::make_unique<HeadlessAdsSdk>(RewardedScript::Always); }

std::unique_ptr<AdsSdk>& Installed() {
  static std::unique_ptr<AdsSdk> sdk = [] {
    // Added once, on first use; it runs only at a reset, after the static is built.
    EngineRuntime::ResetHooks().Add([] { Ads::Install(nullptr); });
    return MakeDefault();
  }();
  return sdk;
}

}  // namespace

AdsSdk& Ads::Sdk() { return *Installed(); }

void Ads::Install(std::unique_ptr<AdsSdk> sdk) { Installed() = sdk ? std::move(sdk) : MakeDefault(); }

}  // namespace engine
