/*
 * Brings the SDK up from the authored settings. Initialize copies them into a configuration
 * record, lays the build's keys over it and converts the result to the SDK's own type.
 */
#include "game/meta/VantixConfig.h"

#include "engine/ads/Ads.h"
#include "engine/core/Log.h"
#include "game/meta/VantixKeys.h"
#include "game/meta/VantixSettings.h"

VantixConfig VantixConfig::FromSettings(const VantixSettings& settings) {
  VantixConfig config;
  config.appKey = settings.appKey;
  config.appSecret = settings.appSecret;
  config.bannerAdUnitId = settings.bannerAdUnitId;
  config.interstitialAdUnitId = settings.interstitialAdUnitId;
  config.rewardedAdUnitId = settings.rewardedAdUnitId;
  config.attributionKey = settings.attributionKey;
  config.overrideSystemLanguage = settings.overrideSystemLanguage;
  config.overrideAnalyticSegment = settings.overrideAnalyticSegment;
  config.testMode = settings.testMode;
  config.interstitialCooldownSeconds = settings.interstitialCooldownSeconds;
  return config;
}

// Only these four values reach the SDK here; the unit ids, attribution key and overrides stay in
// the record.
engine::AdsSdkSettings VantixConfig::ToSdkSettings() const {
  engine::AdsSdkSettings sdk;
  sdk.appKey = appKey;
  sdk.gameSecret = appSecret;
  sdk.testMode = testMode;
  sdk.interstitialCooldownSeconds = interstitialCooldownSeconds;
  return sdk;
}

bool VantixApp::Initialize() {
  engine::AdsSdk& sdk = engine::Ads::Sdk();
  if (sdk.IsInitialized()) return true;
  VantixSettings* settings = VantixSettings::Instance();
  if (!settings) {
    engine::Log::Error("VANTIX: no VantixSettings, the SDK is not initialised");
    return false;
  }
  VantixConfig config = VantixConfig::FromSettings(*settings);
  // This must come after the authored values are copied, so that given keys replace them, and
  // before the conversion, which copies the keys out.
  VantixKeys::Load().ApplyTo(config);
  sdk.Initialize(config.ToSdkSettings());
  return sdk.IsInitialized();
}
