/*
 * Prepares the ground for tests on the fleet and the coins: it adds the preference, fleet and
 * monetization files, installs an empty memory store and initialises the ship catalogue. Derived
 * tests read the assets through the engine and check through `store` what was written.
 */
#pragma once
// The ship catalogue level plus a fresh memory preference store written at once (Instant),
// and the fleet and coin assets as they are shipped.

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "game/meta/MonetizationSettings.h"
#include "game/ships/PlayerData.h"
#include "tests/game/ships/ShipsFixture.h"

namespace meta_test {

class MetaFixture : public ships_test::ShipsFixture {
 protected:
  void SetUp() override {
    ShipsFixture::SetUp();
    engine::AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    engine::AssetDatabase::AddFile("Game/PlayerData.json", R"({"type": "PlayerData", "name": "PlayerData"})");
    engine::AssetDatabase::AddFile("Game/MonetizationSettings.json",
                                   R"({"type": "MonetizationSettings", "name": "MonetizationSettings", "currencyPerHealth": 3})");
    auto fresh = std::make_unique<engine::MemoryStore>();
    // The pointer is taken before the move, which empties `fresh`. PreferenceStore owns the
    // object, so `store` is valid until TearDown installs null.
    store = fresh.get();
    engine::PreferenceStore::Install(std::move(fresh));
    // Comes last, so the files and the store are in place when the catalogue is measured.
    manager->Init();
  }
  void TearDown() override {
    // The scene goes first, so a preference written while it is taken down still has a store.
    ShipsFixture::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }

  static PlayerData& Fleet() {
    PlayerData* data = engine::AssetDatabase::Find<PlayerData>("PlayerData");
    EXPECT_NE(data, nullptr);
    return *data;
  }

  engine::MemoryStore* store = nullptr;
};

}  // namespace meta_test
