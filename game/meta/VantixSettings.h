#pragma once
// VantixSettings: everything the advertising and analytics hooks are configured with, authored
// as one settings asset (a settings-asset singleton with the default options, so it must be
// authored):
//   {"type": "VantixSettings", "name": "VantixSettings", "appKey": "", "appSecret": "",
//    "adInterstitial": "ad_interstitial", "adRewarded": "ad_rewarded", "interDelay": 3, ...}
//
// appKey, appSecret and attributionKey are credentials of the build: they are handed to the
// SDK and nowhere else, and never written to a log. The shipped file leaves them empty; a
// release build supplies its own file.
// Leaves out: the iOS keys, names and bundles, and the SDK's remote game settings.

#include <string>

#include "framework/singletons/ScriptableSingleton.h"

class VantixSettings : public Zarn::OrrinSingleton::ScriptableSingleton<VantixSettings> {
 public:
  void Read(engine::ContentReader& reader) override;

  // Application constants the SDK expects from the game.
  bool notificationsEnabled = false;
  bool purchasesEnabled = false;
  std::string appKey;
  std::string appSecret;
  std::string adInterstitial = "ad_interstitial";  // placement prefix, joined with "_"
  std::string adRewarded = "ad_rewarded";          // placement prefix, joined with "_"

  // The SDK's configuration record.
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string attributionKey;
  int overrideSystemLanguage = 10;  // the SDK's language enumeration; 10 is English
  int overrideAnalyticSegment = -1;
  bool testMode = false;
  float interstitialCooldownSeconds = 0.0f;  // real seconds

  // The hooks component's rules.
  int interDelay = 3;  // an interstitial follows every level whose number is a multiple; 0: never
  std::string interName = "win";
  std::string rewardName = "reward";
  int rateUsLvl = 3;  // the level whose win opens the rate-the-app prompt
};
