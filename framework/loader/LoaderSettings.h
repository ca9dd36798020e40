#pragma once
// LoaderSettings: the level catalogue. Levels are ordered scene collections (a tutorial
// collection first, then the main collections in play order); the player's position in
// them, the collectables counter and the collections' lock flags live in the preference
// store, so progress survives restarts:
//   "CUR_LVL" running level number (1-based), "CUR_SET_LVL" scene index in the current
//   collection, "CUR_SET_ID" index of the current main collection, "TUT_PASS" tutorial
//   finished (1 / -1), "Currency" collectables (not the shop's "CURRENCY").
//
// Authored as content: {"type": "LoaderSettings", "settingUnlockBy": "Levels",
//   "tutorial": {"setting": "Tutorial", "cost": 0}, "menu": {...},
//   "sceneCollections": [{"setting": "SeaA", "cost": 0}, {"setting": "SeaB", "cost": 2}]}

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/loader/ESettingUnlockBy.h"
#include "framework/loader/SettingData.h"
#include "framework/singletons/ScriptableSingleton.h"

namespace Zarn::HandyPrefs {
class PrefsInt;
}

namespace Core::Data::Config {

class LoaderSettings : public Zarn::OrrinSingleton::ScriptableSingleton<LoaderSettings> {
 public:
  int LevelsCount() const;

  int CurrentLevel();
  void SetCurrentLevel(int value);
  int CurrentLevelClamped();
  int CurrentSettingLevel();
  void SetCurrentSettingLevel(int value);
  int CurrentSettingID();
  void SetCurrentSettingID(int value);
  bool TutorialPassed();
  void SetTutorialPassed(bool value);
  int Collectables();
  // Stores the value, then raises onCollectablesChanged with the stored value.
  void SetCollectables(int value);

  Core::Data::ESettingUnlockBy SettingUnlockBy() const { return settingUnlockBy; }
  void SetSettingUnlockBy(Core::Data::ESettingUnlockBy value) { settingUnlockBy = value; }
  SettingData& Tutorial() { return tutorial; }
  SettingData& Menu() { return menu; }
  std::vector<SettingData>& SceneCollections() { return sceneCollections; }

  // Name of the current collection.
  std::string CurrentSetting();
  SettingData* GetSetting(const std::string& name);
  SettingData* GetFirstLockedSetting();
  SettingData* GetLastUnlockedSetting();
  SettingData* GetNextSetting();
  // Null (with an error line) only when the catalogue's content is broken.
  const SceneData* GetCurrentSceneData();
  template <class T>
  const T* GetCurrentSceneData() {
    return dynamic_cast<const T*>(GetCurrentSceneData());
  }
  std::string GetCurrentScene();

  void PassLevel(int collected = -1);
  void UpdateLevel();
  bool CheckUnlockSetting();
  void UnlockSetting();
  void OnLevelLoadStarted();

  engine::Event<int> onCollectablesChanged;

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

 private:
  Zarn::HandyPrefs::PrefsInt& Value(Zarn::HandyPrefs::PrefsInt*& slot, const char* key, int defaultValue);
  Zarn::HandyPrefs::PrefsInt& CollectablesValue();
  Zarn::HandyPrefs::PrefsInt& CurrentLevelValue();
  Zarn::HandyPrefs::PrefsInt& CurrentSettingLevelValue();
  Zarn::HandyPrefs::PrefsInt& CurrentSettingIDValue();
  Zarn::HandyPrefs::PrefsInt& TutorialPassedValue();
  // Index into sceneCollections for the stored collection id, kept inside the array so a
  // stored value from a larger catalogue cannot reach past it.
  int CurrentMainIndex();
  int FirstPositionOf(const SettingData* entry) const;

  Core::Data::ESettingUnlockBy settingUnlockBy = Core::Data::ESettingUnlockBy::Levels;
  SettingData tutorial;
  SettingData menu;
  std::vector<SettingData> sceneCollections;

  // Owned by the prefs registry for the whole run; created on first use.
  Zarn::HandyPrefs::PrefsInt* collectables = nullptr;
  Zarn::HandyPrefs::PrefsInt* currentLevel = nullptr;
  Zarn::HandyPrefs::PrefsInt* currentSettingLevel = nullptr;
  Zarn::HandyPrefs::PrefsInt* currentSettingID = nullptr;
  Zarn::HandyPrefs::PrefsInt* tutorialPassed = nullptr;
};

}  // namespace Core::Data::Config
