/*
 * Gives the preference tests their common ground: SetUp points the asset database at an empty root
 * and installs a memory store, which tests inspect through `store` while values write to it.
 * UsePolicy and Registry reach the shared singletons.
 */
#pragma once
// A blank engine with no authored content and a fresh memory store for each case.

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/prefs/HandyPrefsManager.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "tests/support/EngineTest.h"

namespace prefs_test {

class PrefsFixture : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
    auto fresh = std::make_unique<engine::MemoryStore>();
    // Taken before the move; PreferenceStore owns the object afterwards.
    store = fresh.get();
    engine::PreferenceStore::Install(std::move(fresh));
  }
  void TearDown() override {
    // The engine goes first, while a store is still installed.
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }

  static void UsePolicy(Zarn::HandyPrefs::ESaveType type) {
    Zarn::HandyPrefs::HandyPrefsSettings::Instance()->saveType = type;
  }
  static Zarn::HandyPrefs::HandyPrefsManager& Registry() { return *Zarn::HandyPrefs::HandyPrefsManager::Instance(); }

  engine::MemoryStore* store = nullptr;
};

}  // namespace prefs_test
