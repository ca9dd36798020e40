#include "game/presentation/LevelEndScreen.h"

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/EventsGame.h"

void LevelEndScreen::OnCreate() {
  // Kept while the panel is hidden: the screen's own object stays active.
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                     Show(p.GetParamAs<bool>());
                                   }));
  if (engine::Button* next = nextButton.Get()) next->onClick.Add([this] { Leave(EventsGame::OnNextLVLPressed); });
  if (engine::Button* retry = retryButton.Get()) retry->onClick.Add([this] { Leave(EventsGame::OnRestartPressed); });
  if (engine::SceneObject* p = panel.Get()) p->SetActive(false);
}

void LevelEndScreen::Show(bool won) {
  if (engine::SceneObject* p = panel.Get()) p->SetActive(true);
  if (engine::Text* t = title.Get()) t->text = won ? "Victory" : "Defeat";
  if (engine::Button* next = nextButton.Get()) next->GetSceneObject().SetActive(won);
  if (engine::Button* retry = retryButton.Get()) retry->GetSceneObject().SetActive(!won);
}

void LevelEndScreen::Leave(const char* eventName) {
  if (engine::SceneObject* p = panel.Get()) p->SetActive(false);
  EventisOrrinExtension::OnEvent(this, eventName);
}
