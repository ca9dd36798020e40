#pragma once
// CaptionWidget: a text that only shows, pinned by its WidgetLayout (rectangle, text, font
// size, text colour) in one of the renderer's fonts (engine::fonts), with an outline of
// `outline` canvas units in dark ink so that it reads over the sea, fog and panels alike.
// Taps go through it to what lies below. Made under `parent` in the active scene.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/scenes/WidgetLayout.h"

namespace caption_widget {

inline constexpr engine::Color kInk{0.02f, 0.05f, 0.1f, 0.9f};

engine::Text* Caption(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout, const char* font,
                      float outline = 0.0f);

}  // namespace caption_widget
