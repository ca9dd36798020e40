/*
 * Resolves a catalogue entry's collection by name and keeps its lock flag in a preference created
 * on the first lock call. Cost and collection must be set before that call, because they supply
 * the default and the key.
 */
#include "framework/loader/SettingData.h"

#include "engine/assets/AssetDatabase.h"
#include "framework/prefs/PrefsInt.h"

namespace Core::Data::Config {

BaseSceneCollection* SettingData::Setting() const {
  if (!setting && !settingName.empty()) {
    setting = engine::AssetDatabase::FindAs<ConfigSceneCollection>(settingName);
    if (!setting) setting = engine::AssetDatabase::FindAs<DefaultSceneCollection>(settingName);
  }
  return setting.Get();
}

void SettingData::SetSetting(BaseSceneCollection* collection) {
  setting = collection;
  settingName = collection ? collection->Name() : "";
  // The old preference is keyed to the previous collection, so the next lock call must build a new
  // one.
  isLocked = nullptr;
}

void SettingData::InitPrefs() {
  if (isLocked) return;
  BaseSceneCollection* collection = Setting();
  std::string key = (collection ? collection->CollectionName() : settingName) + "Locked";
  // Cost 0 gives -1, cost 1 gives 1.
  isLocked = Zarn::HandyPrefs::PrefsInt::Create(key, cost >= 1 ? 1 : -1);
}

bool SettingData::IsLocked() {
  InitPrefs();
  return isLocked && isLocked->Value() == 1;
}

void SettingData::SetIsLocked(bool locked) {
  InitPrefs();
  if (isLocked) isLocked->SetValue(locked ? 1 : -1);
}

void SettingData::Read(engine::ContentReader& reader) {
  reader.ReadReference("setting", settingName, "ConfigSceneCollection");
  reader.Read("cost", cost);
  reader.Finish();
}

}  // namespace Core::Data::Config
