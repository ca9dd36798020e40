#include "game/scenes/CaptionWidget.h"

#include "game/scenes/ScreenWidgets.h"

namespace caption_widget {

engine::Text* Caption(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout, const char* font,
                      float outline) {
  engine::SceneObject* widget = screen_widgets::Widget(parent, name, layout);
  engine::Text* text = screen_widgets::Label(*widget, layout);
  text->font = font;
  text->raycastTarget = false;
  text->outlineWidth = outline;
  text->outlineColor = kInk;
  return text;
}

}  // namespace caption_widget
