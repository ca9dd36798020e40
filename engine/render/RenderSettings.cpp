/*
 * Holds the sky material and light in one process-wide Settings value, and applies the light to a
 * built draw list by multiplying colours in place.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/FrameLoop.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

struct Settings {
  std::string sky;
  Color light = Color::White();
};

// Both statics are made on first use, so the reset hook is added once.
Settings& Current() {
  static Settings settings;
  static const EventToken onReset = EngineRuntime::ResetHooks().Add([] { settings = Settings{}; });
  (void)onReset;
  return settings;
}

Color Lit(Color c, Color light) { return {c.r * light.r, c.g * light.g, c.b * light.b, c.a}; }

}  // namespace

const std::string& RenderSettings::Skybox() { return Current().sky; }

void RenderSettings::SetSkybox(std::string material) { Current().sky = std::move(material); }

Color RenderSettings::Light() { return Current().light; }

void RenderSettings::SetLight(Color light) { Current().light = light; }

// Each call multiplies again: under a light of 0.5, a channel of 0.8 becomes 0.4 and a second call
// makes it 0.2.
void RenderSettings::ApplyLight(DrawList& list) {
  const Color light = Light();
  if (light.r == 1.0f && light.g == 1.0f && light.b == 1.0f) return;
  list.sky = Lit(list.sky, light);
  list.water.color = Lit(list.water.color, light);
  for (MeshDraw& mesh : list.meshes) mesh.color = Lit(mesh.color, light);
}

}  // namespace engine
