#include "engine/render/RenderSettings.h"

#include "engine/core/FrameLoop.h"

namespace engine {

namespace {

std::string& Sky() {
  static std::string sky;
  static const EventToken onReset = EngineRuntime::ResetHooks().Add([] { sky.clear(); });
  (void)onReset;
  return sky;
}

}  // namespace

const std::string& RenderSettings::Skybox() { return Sky(); }

void RenderSettings::SetSkybox(std::string material) { Sky() = std::move(material); }

}  // namespace engine
