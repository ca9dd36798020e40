/*
 * Builds the panel, its press component and two captions from the layout, then puts the logic on
 * the canvas rather than on the button, so that it does not go inactive together with the button
 * it shows and hides.
 */
#include "game/scenes/BattleSpeedButton.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/UIBattleSpeedButton.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/BattleSpeedButtonLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

// The font is set after Label has run, so a font given in the widget's layout has no effect here.
engine::Text* Caption(engine::SceneObject& button, const char* name, const WidgetLayout& look, const char* font) {
  engine::Text* text = Label(*Widget(button, name, look), look);
  text->font = font;
  return text;
}

}  // namespace

void BattleSpeedButton::Build(engine::SceneObject& canvas) {
  const BattleSpeedButtonLayout& layout =
      AuthoredLayout<BattleSpeedButtonLayout>::Find(BattleSpeedButtonLayout::AssetName);
  engine::SceneObject* button = ImageWidget(canvas, ButtonName, layout.button);
  auto* press = button->AddComponent<engine::Button>();
  ApplyLook(*press, layout.button.look);
  Caption(*button, "FastForwardIcon", layout.icon, engine::fonts::kIcons);
  engine::Text* label = Caption(*button, "FastForwardLabel", layout.label, engine::fonts::kDisplay);

  auto* logic = canvas.AddComponent<UIBattleSpeedButton>();
  logic->button = button;
  logic->label = label;
  // The handler keeps a Ref and asks it at each press, so a press after the logic is destroyed
  // does nothing.
  engine::Ref<UIBattleSpeedButton> ref(logic);
  press->onClick.Add([ref] {
    if (UIBattleSpeedButton* speed = ref.Get()) speed->NextSpeed();
  });
}
