#pragma once
// ShipHealthBar: the health bar over a ship, on its own world-space canvas (LevelScreensLayout
// "shipHealth": size in world units, colours, height, tween time). The canvas turns to face
// the main camera every frame (UIWorldSpaceCanvas); UIHealthBar fades it in after the first
// hit and out again when the ship sinks, the fill following the ship's health and the trail
// the last loss. Made under the ship's visual child, so it hides with the ship under fog.

namespace engine {
class SceneObject;
}

class ShipHealthBar {
 public:
  static void AddTo(engine::SceneObject& shipVisual);
};
