/*
 * Reads the three widgets while a recorder gathers the looks they name into lookUses_, which
 * Validate checks afterwards; the recorder must exist before the first widget is read.
 */
#include "game/scenes/BattleSpeedButtonLayout.h"

void BattleSpeedButtonLayout::Read(engine::ContentReader& reader) {
  LookUseRecorder recorder(lookUses_);
  button.Read(reader, "button", WidgetParts::Panel);
  icon.Read(reader, "icon", WidgetParts::Caption);
  label.Read(reader, "label", WidgetParts::Title);
}

void BattleSpeedButtonLayout::Validate(engine::ContentProblems& problems) const {
  LooksLayout::CheckUses(lookUses_, problems);
}
