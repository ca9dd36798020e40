#pragma once
// Scene-wide render settings the renderer reads: the sky material (a material name; empty
// for the renderer's default sky) and the scene's light. An engine reset clears them.
//
// The light is a colour that the frame's lit colours (the sky, every mesh, the water) are
// multiplied by, channel by channel, before drawing; white, the default, leaves the frame as
// it was built. Channels above 1 brighten (a lightning flash); the renderer clamps the
// products to 0..1 as it clamps every colour. The interface is left out, so it reads the same
// under any light.

#include <string>

#include "engine/ui/Color.h"

namespace engine {

struct DrawList;

class RenderSettings {
 public:
  static const std::string& Skybox();
  static void SetSkybox(std::string material);

  static Color Light();
  static void SetLight(Color light);
  // Multiplies the list's sky, mesh and water colours (not their alpha) by Light(); nothing
  // to do under a white light. Call once per built list, before drawing it.
  static void ApplyLight(DrawList& list);
};

}  // namespace engine
