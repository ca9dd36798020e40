#pragma once
// A journey that begins at a level of the catalogue: the profile is put there as the
// program's --level does (salvo::StartAtLevel, on the store the runs share), then a run of the
// program starts from it.

#include <gtest/gtest.h>

#include <sstream>

#include "app/LevelStart.h"
#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {

class LevelStartFixture : public JourneyFixture {
 protected:
  void SetUp() override {}

  void StartRunAtLevel(int level) {
    EngineTest::SetUp();
    engine::PreferenceStore::Install(std::make_unique<LastingStore>(kept));
    engine::AssetDatabase::SetContentRoot(SALVO_TEST_CONTENT_DIR);
    std::ostringstream problems;
    ASSERT_TRUE(salvo::CheckContent(problems)) << problems.str();
    salvo::StartAtLevel(level);
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
    StartRun();
  }
};

}  // namespace journey_test
