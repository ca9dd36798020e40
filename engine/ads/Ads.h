#pragma once
// Where the game finds its advertising and analytics service.
//
// Until the program installs one, Sdk() is a HeadlessAdsSdk that pays every rewarded request
// and keeps its analytics lines in memory (nothing is written to the disk); the program
// installs the one it wants at start-up. EngineRuntime::Reset() puts that default back, so a
// test's pending completions never reach the next test.
// Leaves out: choosing an implementation by platform (the program decides).

#include <memory>

#include "engine/ads/AdsSdk.h"

namespace engine {

class Ads {
 public:
  static AdsSdk& Sdk();
  // Takes ownership; null restores the default.
  static void Install(std::unique_ptr<AdsSdk> sdk);
};

}  // namespace engine
