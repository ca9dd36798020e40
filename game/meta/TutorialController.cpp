/*
 * Switches on the stage object that the stored index points at when the component is created, and
 * raises the index when a level is won.
 */
#include "game/meta/TutorialController.h"

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/meta/TutorialStage.h"

void TutorialController::OnCreate() {
  stageID = Zarn::HandyPrefs::PrefsInt::Create(StageKey, 0);
  if (!stageID) return;
  const int due = stageID->Value();
  // An empty stage list also ends here, since 0 >= 0.
  if (due < 0 || due >= static_cast<int>(stages.size())) {
    for (const engine::Ref<engine::SceneObject>& panel : prompts) {
      if (panel) engine::SceneObject::Destroy(panel.Get());
    }
    return;
  }
  if (TutorialStage* stage = stages[static_cast<std::size_t>(due)].Get()) stage->GetSceneObject().SetActive(true);
  engine::Ref<TutorialController> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([self](Zarn::Eventis::EventisParams& args) {
                                     if (self) self->HandleLevelEnd(args.GetParamAs<bool>());
                                   }));
}

void TutorialController::HandleLevelEnd(bool won) {
  if (!won || !stageID) return;
  // No stage is switched here: the raised index takes effect at the next OnCreate, so the current
  // level keeps its stage.
  stageID->SetValue(stageID->Value() + 1);
}
