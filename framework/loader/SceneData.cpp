/*
 * Loads a level's scene name and the name of its settings record; the record itself is looked up
 * only when Settings() is asked for it.
 */
#include "framework/loader/SceneData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"

void SceneData::Read(engine::ContentReader& reader) { reader.Read("sceneName", sceneName); }

ConfigSceneData::ConfigSceneData(engine::Asset* settings, std::string sceneName)
    : SceneData(std::move(sceneName)), settingsName(settings ? settings->Name() : ""), settings(settings) {}

engine::Asset* ConfigSceneData::Settings() const {
  // A lookup that finds nothing leaves the reference null, so the next call searches again.
  if (!settings && !settingsName.empty()) settings = engine::AssetDatabase::FindByName(SettingsTypeName, settingsName);
  return settings.Get();
}

void ConfigSceneData::Read(engine::ContentReader& reader) {
  SceneData::Read(reader);
  reader.ReadReference("settings", settingsName, SettingsTypeName);
}
