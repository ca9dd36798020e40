#pragma once
// The authored particles of an effect (LevelLayout "effects", each effect's "particles"):
//   {"count": 14, "rate": 0, "lifetime": 0.7, "speed": [2, 5], "spread": 50, "gravity": 6,
//    "size": [0.35, 0.08], "startColor": [1, 0.6, 0.1], "endColor": [0.25, 0.22, 0.2], "worldSpace": true,
//    "mesh": "Box"}
// Units as ParticleEffect's settings (seconds, world units, degrees). With a rate, `count` is
// how many may live at once. Every value is optional; an effect without "particles" has none.

#include <string>
#include <string_view>

#include "engine/assets/ContentReader.h"
#include "game/presentation/ParticleEffect.h"

namespace engine {
class SceneObject;
}

struct ParticleLayout {
  ParticleSettings settings;
  std::string mesh = "Box";

  // Gives the effect its settings and `count` particle objects under `root`, each a unit
  // mesh the effect scales, not drawn until emitted.
  void AddTo(engine::SceneObject& root, ParticleEffect& effect) const;

  // Reads `key` when given.
  static void Read(engine::ContentReader& reader, std::string_view key, ParticleLayout& out);
  bool operator==(const ParticleLayout&) const = default;
};
