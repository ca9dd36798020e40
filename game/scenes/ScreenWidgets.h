#pragma once
// The pieces the screen builders make widgets of, each from its authored WidgetLayout: a
// rectangle pinned to its anchor, the same with an image, one that fills its parent, a label
// filling a widget, a button with its label, and a button that raises a bus event. Every
// object is made under `parent` in the active scene and belongs to it. Every image gets its
// layout's look (LooksLayout) and every button its look's pressed and disabled states;
// labels take the layout's font and outline.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/WidgetLayout.h"

namespace screen_widgets {

// The named look's shape on `image`; its press and disabled states on `button`.
void ApplyLook(engine::Image& image, const std::string& look);
void ApplyLook(engine::Button& button, const std::string& look);
// The shape of something laid over or inside `outer`: the same corners, no outline or shadow.
engine::ImageLook InnerShape(const engine::ImageLook& outer);

engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
// With an image of the layout's colour and look.
engine::SceneObject* ImageWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
// An image that only shows: taps go through it to what lies below.
engine::Image* Decoration(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
engine::SceneObject* Stretch(engine::SceneObject& parent, const std::string& name);
// The layout's text, font size and text colour, centred on the widget it fills.
engine::Text* Label(engine::SceneObject& parent, const WidgetLayout& layout);
// A text widget of its own rectangle (an icon, a price): the layout's label in a Widget.
engine::Text* Caption(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
engine::Button* ButtonWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);
// A button whose press raises `eventName` (no parameter) from the button's own object.
engine::Button* EventButton(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout,
                            const char* eventName);
// An image stretched over its parent in the parent image's shape (InnerShape): a cover
// that tints it (a finished stage, a sunk ship).
engine::Image* Cover(engine::SceneObject& parent, const std::string& name, engine::Color color);
// A filled image stretched over its parent (a bar's fill), drawn from the left, in the parent
// image's shape, or in `shape` when the bar's image is not the parent's.
engine::Image* Fill(engine::SceneObject& parent, const std::string& name, engine::Color color);
engine::Image* Fill(engine::SceneObject& parent, const std::string& name, engine::Color color,
                    const engine::ImageLook& shape);

}  // namespace screen_widgets
