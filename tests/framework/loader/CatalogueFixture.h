#pragma once
// A small catalogue in memory: tutorial "Tut" (2 scenes), main collections "SeaA"
// (3 scenes, cost 0) and "SeaB" (2 scenes, cost 2), unlocked by won levels, on a fresh
// memory preference store. Scene names are "<collection>_<index>".

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/loader/BaseSceneCollection.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "tests/support/EngineTest.h"

namespace salvo_test {

class CatalogueTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto memory = std::make_unique<engine::MemoryStore>();
    store = memory.get();
    engine::PreferenceStore::Install(std::move(memory));
    engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
    engine::AssetTypes::Register<ConfigSceneCollection>();
    engine::AssetTypes::Register<Core::Data::Config::LoaderSettings>();
    engine::AssetTypes::Register<Zarn::HandyPrefs::HandyPrefsSettings>();
    // Progress is written as it changes, as the shipped content has it.
    engine::AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    AddCollection("Tut", 2);
    AddCollection("SeaA", 3);
    AddCollection("SeaB", 2);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
    engine::AssetTypes::Clear();
  }

  static void AddCollection(const std::string& name, int scenes) {
    std::string list;
    for (int i = 0; i < scenes; ++i) {
      list += std::string(i ? ", " : "") + "{\"sceneName\": \"" + name + "_" + std::to_string(i) + "\"}";
    }
    engine::AssetDatabase::AddFile("levels/" + name + ".json",
                                   "{\"type\": \"ConfigSceneCollection\", \"name\": \"" + name + "\", \"scenes\": [" +
                                       list + "]}");
  }

  // The catalogue file; `entries` is the JSON of sceneCollections.
  static void AddCatalogue(const std::string& tutorial = "Tut",
                           const std::string& entries = R"([{"setting": "SeaA", "cost": 0}, {"setting": "SeaB", "cost": 2}])",
                           const std::string& mode = "Levels") {
    engine::AssetDatabase::AddFile(
        "LoaderSettings.json", "{\"type\": \"LoaderSettings\", \"settingUnlockBy\": \"" + mode +
                                   "\", \"tutorial\": {\"setting\": \"" + tutorial +
                                   "\"}, \"sceneCollections\": " + entries + "}");
  }

  static Core::Data::Config::LoaderSettings& Catalogue() { return *Core::Data::Config::LoaderSettings::Instance(); }

  int Stored(const std::string& key) const { return store->GetInt(key, -999); }

  engine::MemoryStore* store = nullptr;
};

}  // namespace salvo_test
