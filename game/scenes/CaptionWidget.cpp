/*
 * Makes a label and turns its raycast target off last, so the setting holds whatever Label did
 * before.
 */
#include "game/scenes/CaptionWidget.h"

#include "game/scenes/ScreenWidgets.h"

namespace caption_widget {

engine::Text* Caption(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::Text* text = screen_widgets::Label(*screen_widgets::Widget(parent, name, layout), layout);
  text->raycastTarget = false;
  return text;
}

}  // namespace caption_widget
