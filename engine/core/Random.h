#pragma once
// The one seedable random source of the engine (a PCG32 generator, the same sequence on
// every platform). Integer ranges exclude the maximum; float ranges include both ends.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t CurrentSeed();

  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  static std::uint32_t NextUInt();

  // The full generator state, for replays and saved bug reports.
  struct State {
    std::uint64_t state;
    std::uint64_t increment;
  };
  static State Save();
  static void Restore(State state);
};

}  // namespace engine
