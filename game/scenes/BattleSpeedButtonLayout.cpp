#include "game/scenes/BattleSpeedButtonLayout.h"

void BattleSpeedButtonLayout::Read(engine::ContentReader& reader) {
  button.Read(reader, "button", WidgetParts::Panel);
  icon.Read(reader, "icon", WidgetParts::Caption);
  label.Read(reader, "label", WidgetParts::Title);
}
