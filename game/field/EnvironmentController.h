#pragma once
// EnvironmentController: the level's environment object (root of every environment template).
// `water` and `skybox` name render materials; the sky is made the scene's sky by battle
// setup. GetWaterDisplacement answers with the scene's water surface (engine/water): the
// vertical offset, in world units, of the animated surface at a world point; ships sample it
// every frame to float on the waves. Without a water surface in the scene the sea is flat (0).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class EnvironmentController : public engine::Component {
 public:
  const std::string& Skybox() const { return skybox; }
  float GetWaterDisplacement(engine::Vector3 position) const;

  std::string water;
  std::string skybox;
};
