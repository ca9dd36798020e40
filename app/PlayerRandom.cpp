#include "app/PlayerRandom.h"

namespace salvo {

namespace {

// Keeps the player's sequence apart from the game's, which is seeded with the same number.
constexpr std::uint64_t kStreamSalt = 0x9E3779B97F4A7C15ull;

}  // namespace

PlayerRandom::PlayerRandom(std::uint64_t seed) {
  engine::Random::State game = engine::Random::Save();
  engine::Random::Seed(seed ^ kStreamSalt);
  own = engine::Random::Save();
  engine::Random::Restore(game);
}

int PlayerRandom::Range(int minInclusive, int maxExclusive) {
  engine::Random::State game = engine::Random::Save();
  engine::Random::Restore(own);
  int value = engine::Random::Range(minInclusive, maxExclusive);
  own = engine::Random::Save();
  engine::Random::Restore(game);
  return value;
}

}  // namespace salvo
