/*
 * Works out which scene the player is on from stored counters, and moves those counters forward.
 * CurrentSetting names the collection in play, GetSetting turns that name into an entry, and
 * GetCurrentSceneData takes the scene at the stored index. After a win, PassLevel has to run
 * before UpdateLevel, because UpdateLevel spends the collectables on unlocking and then decides
 * which collection comes next. The progress getters are not const, since the first use of a value
 * fills its cached pointer.
 */
#include "framework/loader/LoaderSettings.h"

#include "engine/assets/ContentReader.h"
#include "engine/core/Log.h"
#include "framework/prefs/PrefsInt.h"

namespace Core::Data::Config {

using Zarn::HandyPrefs::PrefsInt;

// The slot is a reference to the member pointer, so the lookup happens once per value; later calls
// return the cached object and ignore the key and default.
PrefsInt& LoaderSettings::Value(PrefsInt*& slot, const char* key, int defaultValue) {
  if (!slot) slot = PrefsInt::Create(key, defaultValue);
  if (!slot) {
    // Only reachable when the key is registered with another value class; a private value
    // keeps the catalogue working for this run.
    static std::vector<std::unique_ptr<PrefsInt>> fallbacks;
    // The vector owns the values through unique_ptr, so the pointer kept in the slot stays valid
    // when the vector grows for another value.
    fallbacks.push_back(PrefsInt::CreatePrivate(key, defaultValue));
    slot = fallbacks.back().get();
  }
  return *slot;
}

PrefsInt& LoaderSettings::CollectablesValue() { return Value(collectables, "Currency", 0); }
PrefsInt& LoaderSettings::CurrentLevelValue() { return Value(currentLevel, "CUR_LVL", 1); }
PrefsInt& LoaderSettings::CurrentSettingLevelValue() { return Value(currentSettingLevel, "CUR_SET_LVL", 0); }
PrefsInt& LoaderSettings::CurrentSettingIDValue() { return Value(currentSettingID, "CUR_SET_ID", 0); }
PrefsInt& LoaderSettings::TutorialPassedValue() {
  // A catalogue without a tutorial collection defaults to passed (1), so play starts in the main
  // collections; with one, the default is not passed (-1).
  return Value(tutorialPassed, "TUT_PASS", tutorial.Setting() ? -1 : 1);
}

int LoaderSettings::LevelsCount() const {
  int total = 0;
  for (const SettingData& entry : sceneCollections) {
    // The tutorial and menu collections are left out of the total, and an entry without a
    // collection adds nothing.
    if (const BaseSceneCollection* c = entry.Setting()) total += c->ScenesCount();
  }
  return total;
}

int LoaderSettings::CurrentLevel() { return CurrentLevelValue().Value(); }
void LoaderSettings::SetCurrentLevel(int value) { CurrentLevelValue().SetValue(value); }
int LoaderSettings::CurrentSettingLevel() { return CurrentSettingLevelValue().Value(); }
void LoaderSettings::SetCurrentSettingLevel(int value) { CurrentSettingLevelValue().SetValue(value); }
int LoaderSettings::CurrentSettingID() { return CurrentSettingIDValue().Value(); }
void LoaderSettings::SetCurrentSettingID(int value) { CurrentSettingIDValue().SetValue(value); }
bool LoaderSettings::TutorialPassed() { return TutorialPassedValue().Value() == 1; }
void LoaderSettings::SetTutorialPassed(bool value) { TutorialPassedValue().SetValue(value ? 1 : -1); }
int LoaderSettings::Collectables() { return CollectablesValue().Value(); }

void LoaderSettings::SetCollectables(int value) {
  CollectablesValue().SetValue(value);
  onCollectablesChanged.Invoke(CollectablesValue().Value());
}

int LoaderSettings::FirstPositionOf(const SettingData* entry) const {
  for (std::size_t i = 0; i < sceneCollections.size(); ++i) {
    if (&sceneCollections[i] == entry) return static_cast<int>(i);
  }
  return -1;
}

int LoaderSettings::CurrentMainIndex() {
  int id = CurrentSettingID();
  int count = static_cast<int>(sceneCollections.size());
  if (count == 0) return -1;
  // Clamps to the nearest valid index: with 3 collections, a stored id of 5 gives 2 and a negative
  // id gives 0.
  return id < 0 ? 0 : (id >= count ? count - 1 : id);
}

int LoaderSettings::CurrentLevelClamped() {
  int level = CurrentLevel();
  // A running number below the total is returned as it is. Past that, the result is rebuilt from
  // the stored position: with collections of 5 and 4 scenes, level 12, id 1 and scene index 2, it
  // is 5 + 2 = 7.
  if (level < LevelsCount()) return level;
  int id = CurrentSettingID();
  int sum = 0;
  for (std::size_t i = 0; i < sceneCollections.size(); ++i) {
    const BaseSceneCollection* c = sceneCollections[i].Setting();
    int position = static_cast<int>(i);
    if (position < id) {
      sum += c ? c->ScenesCount() : 0;
    } else if (position == id) {
      sum += CurrentSettingLevel();
    }
  }
  return sum;
}

std::string LoaderSettings::CurrentSetting() {
  BaseSceneCollection* tutorialCollection = tutorial.Setting();
  // Until the tutorial is passed it takes precedence over the stored main collection id, which is
  // kept untouched meanwhile.
  if (!TutorialPassed() && tutorialCollection) return tutorialCollection->CollectionName();
  int index = CurrentMainIndex();
  if (index < 0) return "";
  BaseSceneCollection* c = sceneCollections[static_cast<std::size_t>(index)].Setting();
  return c ? c->CollectionName() : "";
}

SettingData* LoaderSettings::GetSetting(const std::string& name) {
  auto named = [&name](const SettingData& entry) {
    const BaseSceneCollection* c = entry.Setting();
    return c && c->CollectionName() == name;
  };
  // The first match wins, in the order tutorial, menu, main collections, so names must be unique
  // for an entry to be reachable. The returned pointer refers to a member or a vector element and
  // is valid only while the vector is not resized.
  if (named(tutorial)) return &tutorial;
  if (named(menu)) return &menu;
  for (SettingData& entry : sceneCollections) {
    if (named(entry)) return &entry;
  }
  return nullptr;
}

SettingData* LoaderSettings::GetFirstLockedSetting() {
  for (SettingData& entry : sceneCollections) {
    // Goes in play order, so collections are unlocked one after another from the front, whatever
    // the later ones cost.
    if (entry.IsLocked()) return &entry;
  }
  return nullptr;
}

SettingData* LoaderSettings::GetLastUnlockedSetting() {
  for (auto it = sceneCollections.rbegin(); it != sceneCollections.rend(); ++it) {
    if (!it->IsLocked()) return &*it;
  }
  return nullptr;
}

SettingData* LoaderSettings::GetNextSetting() {
  int position = FirstPositionOf(GetSetting(CurrentSetting()));
  std::size_t next = static_cast<std::size_t>(position + 1);  // the tutorial is at -1: next is the first
  return next < sceneCollections.size() ? &sceneCollections[next] : nullptr;
}

const SceneData* LoaderSettings::GetCurrentSceneData() {
  SettingData* entry = GetSetting(CurrentSetting());
  const BaseSceneCollection* c = entry ? entry->Setting() : nullptr;
  // GetScene wraps the index, so a stored value beyond the collection still finds a scene: index 5
  // in a collection of 4 gives scene 1.
  const SceneData* scene = c ? c->GetScene(CurrentSettingLevel()) : nullptr;
  if (!scene) engine::Log::Error("LoaderSettings: no scene for the current level (collection \"" + CurrentSetting() + "\")");
  return scene;
}

std::string LoaderSettings::GetCurrentScene() {
  const SceneData* scene = GetCurrentSceneData();
  return scene ? scene->SceneName() : "";
}

void LoaderSettings::PassLevel(int collected) {
  // In the Levels mode each win counts as one and the argument is ignored; in the Collectables
  // mode the argument itself is added.
  SetCollectables(Collectables() + (settingUnlockBy == Core::Data::ESettingUnlockBy::Levels ? 1 : collected));
}

bool LoaderSettings::CheckUnlockSetting() {
  SettingData* locked = GetFirstLockedSetting();
  return locked && Collectables() >= locked->Cost();
}

void LoaderSettings::UnlockSetting() {
  SettingData* locked = GetFirstLockedSetting();
  if (!locked) return;
  CollectablesValue().SetValue(Collectables() - locked->Cost());
  locked->SetIsLocked(false);
}

void LoaderSettings::UpdateLevel() {
  SetCurrentLevel(CurrentLevel() + 1);
  SetCurrentSettingLevel(CurrentSettingLevel() + 1);
  // Unlocking comes before the choice of the next collection, so one that has just become
  // affordable is entered in this same call. If the next collection is the first locked one and
  // costs 2, the win that brings the counter to 2 opens it here. At most one collection is
  // unlocked per call.
  if (CheckUnlockSetting()) UnlockSetting();
  SettingData* current = GetSetting(CurrentSetting());
  const BaseSceneCollection* c = current ? current->Setting() : nullptr;
  // The index was already raised, so it equals the count just after the last scene: in a
  // collection of 4, finishing index 3 makes it 4 and play goes on at 0.
  if (!c || CurrentSettingLevel() != c->ScenesCount()) return;
  SetCurrentSettingLevel(0);
  const BaseSceneCollection* tutorialCollection = tutorial.Setting();
  if (tutorialCollection && CurrentSetting() == tutorialCollection->CollectionName()) {
    SetTutorialPassed(true);
    // Leaves the main collection id alone: with the tutorial passed, CurrentSetting now picks the
    // collection that id already points to.
    return;
  }
  SettingData* next = GetNextSetting();
  // When the next collection is locked or there is none, the id stays and the current collection
  // starts over from scene 0.
  if (next && !next->IsLocked()) SetCurrentSettingID(CurrentSettingID() + 1);
}

// Drops every subscriber, because the catalogue outlives the scene being left; whoever needs the
// event in the new level has to subscribe again after the load has started.
void LoaderSettings::OnLevelLoadStarted() { onCollectablesChanged.Clear(); }

void LoaderSettings::Read(engine::ContentReader& reader) {
  reader.ReadEnum("settingUnlockBy", settingUnlockBy, {"Collectables", "Levels"});
  reader.ReadObject("tutorial", [this](engine::ContentReader& r) { tutorial.Read(r); });
  reader.ReadObject("menu", [this](engine::ContentReader& r) { menu.Read(r); });
  reader.ReadObjects("sceneCollections", [this](engine::ContentReader& r, std::size_t) {
    SettingData entry;
    entry.Read(r);
    sceneCollections.push_back(std::move(entry));
  });
}

void LoaderSettings::Validate(engine::ContentProblems& problems) const {
  if (sceneCollections.empty()) problems.Add(SourcePath(), "/sceneCollections", "the catalogue needs a main collection");
  bool anyFree = false;
  for (const SettingData& entry : sceneCollections) anyFree = anyFree || entry.Cost() < 1;
  // An empty list was reported above, so the missing free collection is reported only when there
  // are entries to choose from.
  if (!sceneCollections.empty() && !anyFree) {
    problems.Add(SourcePath(), "/sceneCollections", "at least one main collection must cost nothing");
  }
  std::vector<std::string> names;
  auto check = [&](const SettingData& entry, const std::string& path) {
    const BaseSceneCollection* c = entry.Setting();
    if (!c) return;
    // Names are compared because GetSetting finds collections by name, and a repeated one would
    // lead to the earlier entry. Each use is recorded, repeats included, so a third use of a name
    // adds two problems.
    for (const auto& n : names) {
      if (n == c->CollectionName()) problems.Add(SourcePath(), path, "collection name \"" + n + "\" is used twice");
    }
    names.push_back(c->CollectionName());
  };
  check(tutorial, "/tutorial/setting");
  check(menu, "/menu/setting");
  for (std::size_t i = 0; i < sceneCollections.size(); ++i) {
    check(sceneCollections[i], "/sceneCollections/" + std::to_string(i) + "/setting");
  }
}

}  // namespace Core::Data::Config
