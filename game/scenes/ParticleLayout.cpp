/*
 * Reads an effect's particle settings and mesh name, and builds the objects the effect draws with.
 * Read fills a ParticleLayout within fixed ranges; AddTo then copies the settings to the effect
 * and hands it one renderer for each of `count`, all made up front.
 */
#include "game/scenes/ParticleLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/MeshPart.h"
#include "game/scenes/LayoutReading.h"

void ParticleLayout::AddTo(engine::SceneObject& root, ParticleEffect& effect) const {
  effect.settings = settings;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  renderers.reserve(static_cast<std::size_t>(settings.count));
  // A count of 14 makes 14 parts, all at the root's origin; a count of 0 makes none and the effect
  // gets an empty list.
  for (int i = 0; i < settings.count; ++i) {
    engine::MeshRenderer* r = engine::AddMeshPart(root, "Particle", {0, 0, 0}, {1, 1, 1}, "", mesh);
    renderers.emplace_back(r);
  }
  effect.SetParticles(std::move(renderers));
}

void ParticleLayout::Read(engine::ContentReader& reader, std::string_view key, ParticleLayout& out) {
  if (!reader.Has(key)) return;
  reader.ReadObject(key, [&out](engine::ContentReader& r) {
    ParticleSettings& s = out.settings;
    // The upper limit also bounds the scene objects AddTo makes, 64 for one effect.
    r.Read("count", s.count, 0, 64);
    r.Read("rate", s.rate, 0.0f, 200.0f);
    r.Read("lifetime", s.lifetime, 0.05f, 10.0f);
    r.Read("speed", s.speed, 0.0f, 50.0f);
    r.Read("spread", s.spread, 0.0f, 180.0f);
    r.Read("gravity", s.gravity, -50.0f, 50.0f);
    r.Read("size", s.size, 0.0f, 10.0f);
    LayoutReading::ReadColor(r, "startColor", s.startColor);
    LayoutReading::ReadColor(r, "endColor", s.endColor);
    r.Read("worldSpace", s.worldSpace);
    r.Read("mesh", out.mesh);
    if (!engine::IsBuiltInMeshName(out.mesh)) {
      r.Problem("mesh", "unknown mesh \"" + out.mesh + "\" (expected one of: " + engine::BuiltInMeshNames() + ")");
    }
    r.Finish();
  });
}
