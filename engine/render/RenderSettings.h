#pragma once
// Scene-wide render settings the renderer reads: the sky material (a material name; empty
// for the renderer's default sky). An engine reset clears them.

#include <string>

namespace engine {

class RenderSettings {
 public:
  static const std::string& Skybox();
  static void SetSkybox(std::string material);
};

}  // namespace engine
