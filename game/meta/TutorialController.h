#pragma once
// TutorialController: activates the tutorial stage that is due, one stage per level.
//
// At creation it reads "TUTORIALSTAGE" (default 0). Below the number of stages it activates
// the object of stages[TUTORIALSTAGE] and watches "ON_LEVEL_END": a win raises the index by
// one, a loss leaves it (the same stage comes back next time). At or past the end the
// tutorial is over and nothing is watched. Stage objects start inactive (authored). With no
// stage due, the lessons' prompt panels (`prompts`) are destroyed, so the room the aim view
// keeps for one under the field is given back.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/prefs/PrefsInt.h"

class TutorialStage;

class TutorialController : public engine::Component {
 public:
  static constexpr const char* StageKey = "TUTORIALSTAGE";

  std::vector<engine::Ref<TutorialStage>> stages;
  std::vector<engine::Ref<engine::SceneObject>> prompts;

  Zarn::HandyPrefs::PrefsInt* StageID() const { return stageID.Get(); }

 protected:
  void OnCreate() override;

 private:
  void HandleLevelEnd(bool won);

  engine::Ref<Zarn::HandyPrefs::PrefsInt> stageID;
};
