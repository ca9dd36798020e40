/*
 * Fills the result screen of a challenge and wires its two buttons. OnCreate keeps the copy
 * label's authored text and adds the click handlers; OnEnable rebuilds the texts from the active
 * link and the tally at each showing. OnCreate has to run first, as OnEnable writes the kept text
 * back over the copied notice.
 */
#include "game/presentation/UIChallengeResult.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Accessibility.h"

ChallengeFigures UIChallengeResult::Taken() const {
  const ChallengeTally* counted = tally.Get();
  return counted ? counted->Figures() : ChallengeFigures{};
}

void UIChallengeResult::OnCreate() {
  if (engine::Text* label = copyLabel.Get()) copyText = label->text;
  if (engine::Button* copy = copyButton.Get()) copy->onClick.Add([this] {
      Challenge::Share(Taken());
      if (engine::Text* label = copyLabel.Get()) label->text = copiedText;
      engine::Accessibility::Announce(copiedText);
    });
  if (engine::Button* playOn = playOnButton.Get()) playOn->onClick.Add([] { Challenge::Leave(); });
}

void UIChallengeResult::OnEnable() {
  const ChallengeLink* link = Challenge::Active();
  // Without an active link the level is written as 0 and the second label is hidden.
  const int level = link ? link->level : 0;
  const ChallengeFigures taken = Taken();
  const std::string figures = Challenge::Written(figuresText, level, taken);
  if (engine::Text* label = figuresLabel.Get()) label->text = figures;
  if (engine::Text* label = copyLabel.Get()) label->text = copyText;
  // Guards each dereference of link->toBeat below, which may be empty even when there is a link.
  const bool hasFigures = link && link->toBeat;
  const std::string toBeat =
      hasFigures ? Challenge::Written(taken.Beats(*link->toBeat) ? beatenText : toBeatText, level, *link->toBeat) : "";
  if (engine::Text* second = toBeatLabel.Get()) {
    second->GetSceneObject().SetActive(hasFigures);
    second->text = toBeat;
  }
  engine::Accessibility::Announce(hasFigures ? figures + ". " + toBeat : figures);
}
