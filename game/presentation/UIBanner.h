#pragma once
// UIBanner: a one-line message across the top of the battle: "Your turn" and "Enemy turn"
// when the turn manager starts a side's turn, and "Stage N of M" at every stage of a level of
// more than one stage (M: the level's enemy fleets). A message stays `seconds` of game time,
// fading out over the last `fadeSeconds`, so it stops with the settings panel and hurries
// with the battle speed; a new one replaces it at once, and the level's end takes it down.
// It is a display only: nothing of it takes a tap. Each message takes the `portrait` or the
// `landscape` place as the screen is at that moment (wider than tall: landscape), so that it
// sits in a band beside the fields rather than over them.
//
// `panel` (shown while a message is up, its opacity through `fade`) and `label` are set by
// the builder, below this component's own object, which stays active.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "game/battle/SharedBehaviour.h"

class PlayerEntity;
class TurnManager;

class UIBanner : public SharedBehaviour {
 public:
  // Where the banner's own rectangle goes (canvas units, anchored in its parent).
  struct Place {
    engine::Vector2 anchor{0.5f, 1};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
  };
  struct Message {
    std::string text;
    engine::Color color = engine::Color::White();
  };

  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::CanvasGroup> fade;
  engine::Ref<engine::Text> label;
  Message yourTurn{"Your turn"};
  Message enemyTurn{"Enemy turn"};
  Message stage{"Stage {stage} of {stages}"};  // "{stage}", "{stages}" are filled in
  Place portrait;
  Place landscape;
  float seconds = 1.2f;      // game seconds a message stays
  float fadeSeconds = 0.25f; // of those, the fade at its end

  void Show(const std::string& text, engine::Color color);
  void Hide();
  bool IsShowing() const;
  // The text shown, or "" when nothing is.
  std::string Shown() const;

  // `format` with "{stage}" and "{stages}" replaced by the numbers.
  static std::string StageText(const std::string& format, int reached, int stages);

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void HandleTurnStarted(PlayerEntity* side);
  void HandleStageUpdated();
  void TakePlace();

  engine::Ref<TurnManager> turns;
  float left = 0.0f;  // game seconds until the message goes
};
