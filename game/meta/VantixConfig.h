#pragma once
// VantixConfig: the SDK's configuration record, filled from VantixSettings at start-up, and
// VantixApp, the start-up step that initialises the SDK with it.
//
// Call VantixApp::Initialize() once, before the first scene loads (VantixManager calls it at
// its creation when the program has not). The record holds credentials: it is passed to the
// SDK and never logged.

#include <string>

#include "engine/ads/AdsSdk.h"

class VantixSettings;

struct VantixConfig {
  std::string appKey;
  std::string appSecret;
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string attributionKey;
  int overrideSystemLanguage = 10;
  int overrideAnalyticSegment = -1;
  bool testMode = false;
  float interstitialCooldownSeconds = 0.0f;

  static VantixConfig FromSettings(const VantixSettings& settings);
  engine::AdsSdkSettings ToSdkSettings() const;
};

class VantixApp {
 public:
  VantixApp() = delete;
  // Initialises engine::Ads::Sdk() with the authored settings and the build's credentials
  // (VantixKeys: the environment or the uncommitted keys file, over the authored values).
  // Without a VantixSettings asset it logs an error and leaves the SDK uninitialised (every
  // advertisement is then refused).
  // A second call does nothing. Returns whether the SDK is initialised afterwards.
  static bool Initialize();
};
