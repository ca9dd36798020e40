#pragma once
// WeatherNoise: a fixed sequence of numbers in [0, 1) for the weather's looks (where a rain
// streak falls again, when the next flash comes), made from a seed the weather draws once from
// the engine's random source. Reading it draws nothing more from that source, so the battle's
// own draws are the same whatever the rain does and at any frame rate.

#include <cstdint>

class WeatherNoise {
 public:
  explicit WeatherNoise(std::uint32_t seed = 0) : seed(seed) {}

  float Next() { return static_cast<float>(Hash(seed + 0x9E3779B9u * ++counter) >> 8) * (1.0f / 16777216.0f); }
  // A number between low and high.
  float Range(float low, float high) { return low + (high - low) * Next(); }

 private:
  // A 32-bit integer hash with good avalanche (each input bit flips about half the output's).
  static std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
  }

  std::uint32_t seed;
  std::uint32_t counter = 0;
};
