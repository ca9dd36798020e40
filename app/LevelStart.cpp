/*
 * Brings a profile to a given level by repeating the catalogue's own steps for a won level, then
 * stores the matching tutorial progress. Expects a level of 1 or more.
 */
#include "app/LevelStart.h"

#include <algorithm>

#include "framework/loader/LoaderSettings.h"
#include "framework/prefs/PrefsBool.h"
#include "framework/prefs/PrefsInt.h"
#include "game/meta/TutorialController.h"
#include "game/meta/TutorialStageMerging.h"
#include "game/meta/TutorialStageShipAdds.h"
#include "game/meta/TutorialStageShooting.h"

namespace salvo {

namespace {

using Core::Data::Config::LoaderSettings;

// The lessons in the order their levels come.
constexpr const char* kLessonKeys[] = {TutorialStageShooting::PassedPrefsKey, TutorialStageShipAdds::PassedPrefsKey,
                                       TutorialStageMerging::PassedPrefsKey};

int TutorialLevels(LoaderSettings& catalogue) {
  const Core::Data::Config::BaseSceneCollection* lessons = catalogue.Tutorial().Setting();
  return lessons ? lessons->ScenesCount() : 0;
}

void PassLessons(int passed) {
  Zarn::HandyPrefs::PrefsInt::Create(TutorialController::StageKey, 0)->SetValue(passed);
  // The stage index may exceed the number of flags: 5 lessons passed store index 5 but set only
  // the 3 flags that exist.
  const int flags = std::min(passed, static_cast<int>(std::size(kLessonKeys)));
  for (int i = 0; i < flags; ++i) Zarn::HandyPrefs::PrefsBool::Create(kLessonKeys[i], false)->SetValue(true);
}

}  // namespace

void StartAtLevel(int level) {
  LoaderSettings* catalogue = LoaderSettings::Instance();
  if (!catalogue) return;
  // Level 4 repeats the steps three times, level 1 not at all.
  for (int passed = 1; passed < level; ++passed) {
    catalogue->PassLevel();
    catalogue->UpdateLevel();
  }
  // With 5 tutorial levels, level 4 marks 3 lessons and level 9 marks 5.
  PassLessons(std::min(level - 1, TutorialLevels(*catalogue)));
}

}  // namespace salvo
