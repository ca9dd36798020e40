#pragma once
// Where a cell can be touched on the screen: the screen-pixel box (origin bottom-left) of
// the eight corners of the cell's picking box (its collider's world bounds) through a
// camera. Empty when the cell has no collider or a corner lies behind the camera.

#include <optional>

#include "engine/camera/Camera.h"
#include "engine/ui/Rect.h"

class CellNode;

namespace salvo {

std::optional<engine::Rect> CellScreenBox(const CellNode& cell, const engine::Camera& camera);

}  // namespace salvo
