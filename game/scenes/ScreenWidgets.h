#pragma once
// The pieces the screen builders make widgets of, each from its authored WidgetLayout: a
// rectangle pinned to its anchor, the same with an image, one that fills its parent, a label
// filling a widget, a button with its label, and a button that raises a bus event. Every
// object is made under `parent` in the active scene and belongs to it.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/WidgetLayout.h"

namespace screen_widgets {

engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
// With an image of the layout's colour.
engine::SceneObject* ImageWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
// An image that only shows: taps go through it to what lies below.
engine::Image* Decoration(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
engine::SceneObject* Stretch(engine::SceneObject& parent, const std::string& name);
// The layout's text, font size and text colour, centred on the widget it fills.
engine::Text* Label(engine::SceneObject& parent, const WidgetLayout& layout);
engine::Button* ButtonWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
// A button whose press raises `eventName` (no parameter) from the button's own object.
engine::Button* EventButton(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout,
                            const char* eventName);
// A filled image stretched over its parent (a bar's fill), drawn from the left.
engine::Image* Fill(engine::SceneObject& parent, const std::string& name, engine::Color color);

}  // namespace screen_widgets
