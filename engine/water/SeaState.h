#pragma once
// SeaState: how rough the sea is, as factors on a calm WaterSurface: every wave's amplitude,
// steepness and phase speed times the matching factor. The default state is the calm sea
// itself. Apply keeps the crests from folding over (the condition WaterSurface::HeightAt
// needs): when the steepened sum of k * amplitude * steepness would reach kMaxFold, the
// steepness of every wave is lowered by one common factor until it stays there. A crest
// limit above 0 replaces the calm surface's (WaterSurface::crestLimit).

#include "engine/water/WaterSurface.h"

namespace engine {

struct SeaState {
  static constexpr float kMaxFold = 0.8f;

  float amplitude = 1.0f;
  float steepness = 1.0f;
  float speed = 1.0f;
  float crestLimit = 0.0f;  // world units; 0 keeps the calm surface's

  WaterSurface Apply(const WaterSurface& calm) const;
  bool IsCalm() const { return amplitude == 1.0f && steepness == 1.0f && speed == 1.0f && crestLimit == 0.0f; }

  // Sum over the drawable waves of k * amplitude * steepness, k = 2 pi / wavelength.
  static float Fold(const WaterSurface& surface);
  bool operator==(const SeaState&) const = default;
};

}  // namespace engine
