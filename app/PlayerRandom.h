#pragma once
// PlayerRandom: the auto-player's own stream of the engine's random source. Its draws do not
// move the game's stream (the engine random state is saved and put back around each draw),
// so the game draws the same numbers whatever the player chooses, and the player's choices
// follow from the seed alone.

#include <cstdint>

#include "engine/core/Random.h"

namespace salvo {

class PlayerRandom {
 public:
  explicit PlayerRandom(std::uint64_t seed);

  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);

 private:
  engine::Random::State own;
};

}  // namespace salvo
