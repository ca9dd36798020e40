/*
 * Each builder creates a scene object, adds its components, fills in the layout fields and returns
 * the component the tests work with; MakeImage builds on MakeRect.
 */
#pragma once
// Builders shared by the widget tests: canvases and rectangles on the active scene.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace salvo_test {

// The default match of 0 makes the scale follow the screen width alone.
inline engine::Canvas* MakeCanvas(const std::string& name, int sortOrder = 0, float match = 0.0f) {
  engine::SceneObject* o = engine::SceneObject::Create(name);
  o->AddComponent<engine::RectTransform>();
  auto* canvas = o->AddComponent<engine::Canvas>();
  canvas->sortOrder = sortOrder;
  canvas->matchWidthOrHeight = match;
  return canvas;
}

// The parent may be a plain object without a RectTransform. The position places the pivot relative
// to the anchors, and the size is an actual size only where both anchors coincide; otherwise it is
// added to the span between them.
inline engine::RectTransform* MakeRect(const std::string& name, engine::SceneObject& parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                       engine::Vector2 size) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &parent.GetTransform());
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

// A centred square widget with an image.
inline engine::Image* MakeImage(const std::string& name, engine::SceneObject& parent, engine::Vector2 position,
                                float size) {
  // With both anchors and the pivot at the middle, the position is the offset from the parent's
  // centre and the size is used as given.
  engine::RectTransform* rt =
      MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
  return rt->GetSceneObject().AddComponent<engine::Image>();
}

}  // namespace salvo_test
