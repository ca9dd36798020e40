#pragma once
// One entry of the level catalogue: a scene collection (named in content; may be empty for
// the tutorial and menu entries), the collectables it costs to unlock, and its lock flag in
// the preference store under the collection's name + "Locked" (1 locked, -1 unlocked;
// default 1 when the cost is 1 or more, else -1).

#include <string>

#include "engine/core/Ref.h"
#include "framework/loader/BaseSceneCollection.h"

namespace Zarn::HandyPrefs {
class PrefsInt;
}

namespace Core::Data::Config {

class SettingData {
 public:
  // The collection, found by name among the collection assets on first use; null when the
  // entry has none.
  BaseSceneCollection* Setting() const;
  void SetSetting(BaseSceneCollection* collection);
  const std::string& SettingName() const { return settingName; }

  int Cost() const { return cost; }
  void SetCost(int value) { cost = value; }

  bool IsLocked();
  void SetIsLocked(bool locked);

  void Read(engine::ContentReader& reader);

 private:
  void InitPrefs();

  std::string settingName;
  int cost = 0;
  mutable engine::Ref<BaseSceneCollection> setting;
  Zarn::HandyPrefs::PrefsInt* isLocked = nullptr;  // owned by the prefs registry for the run
};

}  // namespace Core::Data::Config
