/*
 * Shows the result panel when the level-end event arrives and turns a button press into the event
 * that leaves the level. Show picks the button from the event's bool, and both buttons go through
 * Leave; only the next button pays first.
 */
#include "game/presentation/LevelEndScreen.h"

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/battle/SharedData.h"
#include "game/meta/MonetizationSettings.h"

void LevelEndScreen::OnCreate() {
  // Kept while the panel is hidden: the screen's own object stays active.
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                     Show(p.GetParamAs<bool>());
                                   }));
  if (engine::Button* next = nextButton.Get()) next->onClick.Add([this] {
      // Paying comes first, so the coins are handled before any listener reacts to the event.
      PayReward();
      Leave(EventsGame::OnNextLVLPressed);
    });
  if (engine::Button* retry = retryButton.Get()) retry->onClick.Add([this] { Leave(EventsGame::OnRestartPressed); });
  if (engine::SceneObject* p = panel.Get()) p->SetActive(false);
}

void LevelEndScreen::Show(bool won) {
  if (engine::SceneObject* p = panel.Get()) p->SetActive(true);
  if (engine::Text* t = title.Get()) t->text = won ? "Victory" : "Defeat";
  if (engine::Button* next = nextButton.Get()) next->GetSceneObject().SetActive(won);
  if (engine::Button* retry = retryButton.Get()) retry->GetSceneObject().SetActive(!won);
}

void LevelEndScreen::PayReward() {
  if (paid) return;
  // Nothing here clears the flag, so repeated presses or a second win on this screen pay nothing
  // more. A reward of zero or less makes no transaction.
  paid = true;
  const SharedData* data = sharedData.Get();
  const LevelSettings* settings = data ? data->Settings() : nullptr;
  auto* coins = MonetizationSettings::Instance();
  if (settings && coins && settings->Reward() > 0) coins->Transaction(settings->Reward());
}

void LevelEndScreen::Leave(const char* eventName) {
  // The panel is closed before the event goes out, so listeners find it already hidden.
  if (engine::SceneObject* p = panel.Get()) p->SetActive(false);
  EventisOrrinExtension::OnEvent(this, eventName);
}
