#pragma once
// Graphic: the base of the widgets that show something (Image, Text): a tint colour and
// whether the widget takes pointer hits. A graphic needs a RectTransform on its object to
// have a size and to be hit. Leaves out materials and meshes (the renderer builds them).

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Hit by pointers (see UIEventSystem); a graphic that is not a target lets touches through.
  bool raycastTarget = true;

  // color with its alpha multiplied by the canvas groups above (what the renderer draws).
  Color EffectiveColor() const;
  RectTransform* GetRectTransform() const;

 protected:
  Graphic() = default;
};

}  // namespace engine
