#pragma once
// UIRowLayout: lines up the active child widgets of its object side by side along x, centred
// on the object's rectangle, `spacing` canvas units apart, each keeping its own size. It
// arranges after every frame's updates, so children that bars add or remove during the frame
// (ship icons, stages) are in place before the frame is drawn; children whose destruction is
// pending are left out.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class UIRowLayout : public engine::Component {
 public:
  float spacing = 0.0f;  // canvas units

  void Arrange();

 protected:
  void OnLateUpdate() override { Arrange(); }

 private:
  // The children placed by one Arrange; emptied after it and kept for its capacity, so that
  // arranging every frame allocates nothing.
  std::vector<engine::RectTransform*> items;
};
