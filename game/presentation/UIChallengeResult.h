#pragma once
// UIChallengeResult: the win screen of a challenge (Challenge), in place of the reward wheel.
// Each time its object is shown it writes the figures the level took (the tally's) into its
// figures label and, when the link came with a friend's figures, the figures to beat into
// the second label (the beaten text when the player did better); without them that label is
// hidden; a screen reader hears both (Accessibility). Copy link shares the link with the
// figures taken (Challenge::Share) and its label then reads the copied text, said too; Play
// on leaves the challenge (Challenge::Leave).
//
// The texts are authored (ChallengeLayout) and may hold "{level}" and "{figures}".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/ChallengeTally.h"

class UIChallengeResult : public engine::Component {
 public:
  engine::Ref<ChallengeTally> tally;
  engine::Ref<engine::Text> figuresLabel;
  engine::Ref<engine::Text> toBeatLabel;
  engine::Ref<engine::Button> copyButton;
  engine::Ref<engine::Text> copyLabel;
  engine::Ref<engine::Button> playOnButton;

  std::string figuresText = "You took {figures}";
  std::string toBeatText = "To beat: {figures}";
  std::string beatenText = "You beat {figures}!";
  std::string copiedText = "Link copied";

  // The figures taken, zero without a tally.
  ChallengeFigures Taken() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  std::string copyText;  // the copy button's own label, put back each time the screen shows
};
