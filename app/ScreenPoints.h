#pragma once
// ScreenPoints: where a finger touches a cell or a ship so that the game's own ray casts
// pick exactly that object. The point is the object's world position through the main
// camera; it is given only when it lies in front of the camera and on the screen (at least
// kEdgeMargin pixels inside), no button of the screens is under it (the finger would press
// the button; other widgets such as the health bars let touches through to the game), and
// the ray the game casts there (TouchRaycast, GameSettings' cell or ship mask) hits that
// object first. Valid for the camera as it is now (see CameraSettle). Each call brings the
// shared ScreenPointTable up to date; a caller with many cells to ask asks the table.

#include <optional>

#include "engine/core/Vector2.h"

class AimView;
class CellNode;
class ShipController;

namespace salvo {

class ScreenPoints {
 public:
  static constexpr float kEdgeMargin = 4.0f;

  static std::optional<engine::Vector2> ForCell(const CellNode& cell);
  static std::optional<engine::Vector2> ForShip(const ShipController& ship);
  // Where a finger can begin panning the aim view in `direction` (screen pixels), on no
  // button: the middle of the strip under the bars it moves away from (above the free region
  // for a move down, below it otherwise), then the other strip, then beside the enemy
  // field's screen box over no cell of the enemy field.
  static std::optional<engine::Vector2> ForPan(const AimView& aim, engine::Vector2 direction);
  // Whether the cell's point lies inside the aim view's free region (between the bars).
  static bool InAimRegion(const AimView& aim, engine::Vector2 point);
};

}  // namespace salvo
