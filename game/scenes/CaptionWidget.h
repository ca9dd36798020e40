#pragma once
// CaptionWidget: a text that only shows, pinned by its WidgetLayout (rectangle, text, font,
// size, colour and outline): taps go through it to what lies below. Made under `parent` in
// the active scene.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/scenes/WidgetLayout.h"

namespace caption_widget {

engine::Text* Caption(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout);

}  // namespace caption_widget
