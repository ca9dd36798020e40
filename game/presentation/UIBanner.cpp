/*
 * Shows a short message when a side's turn starts or the battle's stage updates, then fades it out
 * and hides it. Show() fills the panel and restarts the countdown in `left`, which the update runs
 * down; a newer message replaces the one on show. The level's end hides the panel at once.
 */
#include "game/presentation/UIBanner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/records/EventsGame.h"

namespace {

// The search resumes after the inserted value, so a value containing the key is not replaced
// again. The key must not be empty, as an empty one matches everywhere.
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
}

}  // namespace

// "{stage}/{stages}" with reached 2 and stages 3 gives "2/3".
std::string UIBanner::StageText(const std::string& format, int reached, int stages) {
  std::string text = format;
  // "{stages}" first: "{stage}" is its prefix.
  ReplaceAll(text, "{stages}", std::to_string(stages));
  ReplaceAll(text, "{stage}", std::to_string(reached));
  return text;
}

void UIBanner::TakePlace() {
  auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  // A square screen takes the portrait place. The choice is made anew at each Show(), so a turned
  // screen counts from the next message on.
  const Place& place = engine::Screen::Width() > engine::Screen::Height() ? landscape : portrait;
  rect->anchorMin = rect->anchorMax = place.anchor;
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.size;
}

void UIBanner::Show(const std::string& text, engine::Color color) {
  TakePlace();
  if (engine::Text* shown = label.Get()) {
    shown->text = text;
    shown->color = color;
  }
  // The previous message may have left the group partly faded.
  if (engine::CanvasGroup* group = fade.Get()) group->alpha = 1.0f;
  if (engine::SceneObject* shownPanel = panel.Get()) shownPanel->SetActive(true);
  left = seconds;
}

void UIBanner::Hide() {
  left = 0.0f;
  if (engine::SceneObject* shownPanel = panel.Get()) shownPanel->SetActive(false);
}

bool UIBanner::IsShowing() const {
  const engine::SceneObject* shownPanel = panel.Get();
  return shownPanel && shownPanel->ActiveSelf();
}

std::string UIBanner::Shown() const {
  const engine::Text* shown = label.Get();
  return IsShowing() && shown ? shown->text : std::string();
}

void UIBanner::OnInit() {
  if (TurnManager* manager = TurnManager::Instance()) {
    // Kept so that OnDestroy() unhooks from the same manager it hooked here.
    turns = manager;
    manager->onTurnStarted.Add(this, &UIBanner::HandleTurnStarted);
  }
  if (sharedData) sharedData->onStageUpdated.Add(this, &UIBanner::HandleStageUpdated);
  engine::Ref<UIBanner> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd, Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (UIBanner* banner = self.Get()) banner->Hide();
                                   }));
}

void UIBanner::OnDestroy() {
  if (TurnManager* manager = turns.Get()) manager->onTurnStarted.Remove(this, &UIBanner::HandleTurnStarted);
  // The level's record may go before the scene's components.
  if (sharedData) sharedData->onStageUpdated.RemoveAll(this);
}

void UIBanner::HandleTurnStarted(PlayerEntity* side) {
  if (!side) return;
  const Message& message = side->Type() == EPlayerType::Human ? yourTurn : enemyTurn;
  Show(message.text, message.color);
}

void UIBanner::HandleStageUpdated() {
  if (!sharedData) return;
  // One stage fewer than there are players: 3 players make 2 stages. A battle with a single stage
  // announces none.
  const int stages = static_cast<int>(sharedData->PlayerCount()) - 1;
  if (stages < 2 || sharedData->Stage() < 1) return;
  Show(StageText(stage.text, sharedData->Stage(), stages), stage.color);
}

void UIBanner::OnUpdate() {
  if (!IsShowing()) return;
  left -= engine::Time::DeltaTime();
  if (left <= 0.0f) {
    Hide();
    return;
  }
  if (engine::CanvasGroup* group = fade.Get()) {
    // Stays opaque until `left` drops below `fadeSeconds`: with a fade of 0.5 s, 0.25 s left gives
    // alpha 0.5. A fade of zero skips the division and keeps the text opaque until it hides.
    group->alpha = fadeSeconds > 0.0f ? std::clamp(left / fadeSeconds, 0.0f, 1.0f) : 1.0f;
  }
}
