/*
 * Fills the settings from the asset, reading each field under a key spelled like the field itself.
 */
#include "game/meta/VantixSettings.h"

#include "engine/assets/ContentReader.h"

void VantixSettings::Read(engine::ContentReader& reader) {
  reader.Read("notificationsEnabled", notificationsEnabled);
  reader.Read("purchasesEnabled", purchasesEnabled);
  reader.Read("appKey", appKey);
  reader.Read("appSecret", appSecret);
  reader.Read("adInterstitial", adInterstitial);
  reader.Read("adRewarded", adRewarded);
  reader.Read("bannerAdUnitId", bannerAdUnitId);
  reader.Read("interstitialAdUnitId", interstitialAdUnitId);
  reader.Read("rewardedAdUnitId", rewardedAdUnitId);
  reader.Read("attributionKey", attributionKey);
  reader.Read("overrideSystemLanguage", overrideSystemLanguage);
  reader.Read("overrideAnalyticSegment", overrideAnalyticSegment);
  reader.Read("testMode", testMode);
  // The limits passed here are 0 to 3600 seconds, one hour at most.
  reader.Read("interstitialCooldownSeconds", interstitialCooldownSeconds, 0.0f, 3600.0f);
  // Zero must stay within the limits, since VantixManager takes it as the switch that turns
  // interstitials off.
  reader.Read("interDelay", interDelay, 0, 1000);
  reader.Read("interName", interName);
  reader.Read("rewardName", rewardName);
  // No limits are passed: a number that no level has simply never matches, and the prompt stays
  // closed.
  reader.Read("rateUsLvl", rateUsLvl);
}
