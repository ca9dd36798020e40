#pragma once
// CameraExtension: turns a direction given in a camera's screen terms (x right, y up,
// z away from the viewer along the ground) into a world direction. The camera's right and
// forward are flattened to the horizontal plane, so a tilted camera still moves things
// along the ground; the result has the length of the given direction.

#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}

class CameraExtension {
 public:
  CameraExtension() = delete;

  static engine::Vector3 AlignDirection(const engine::Camera& camera, engine::Vector3 worldDirection);
};
