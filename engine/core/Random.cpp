/*
 * Draws all random numbers from one process-wide generator, created on first use. Integer and
 * float draws alike go through NextUInt and advance the same state, so the order of calls
 * determines the results. Save and Restore cover state and increment, while the seed is only a
 * record for CurrentSeed.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

struct Generator {
  std::uint64_t state = 0x853c49e6748fea9bULL;
  std::uint64_t increment = 0xda3e39cb94b95bdbULL;
  std::uint64_t seed = 0;

  std::uint32_t Next() {
    std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by rot; the mask turns a left shift of 32, which is undefined, into 0 when rot
    // is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
};

Generator& TheGenerator() {
  static Generator g;
  return g;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  Generator& g = TheGenerator();
  g.seed = seed;
  g.state = 0;
  g.increment = (0xda3e39cb94b95bdbULL << 1u) | 1u;
  g.Next();
  g.state += seed;
  g.Next();
}

std::uint64_t Random::CurrentSeed() { return TheGenerator().seed; }

std::uint32_t Random::NextUInt() { return TheGenerator().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the difference can exceed the int range.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps the draw unbiased for spans that do not divide 2^32.
  std::uint32_t threshold = (0u - span) % span;
  std::uint32_t r;
  // For a span of 3 the threshold is 1: only r = 0 is redrawn, leaving 2^32 - 1 values, a multiple
  // of 3.
  do {
    r = NextUInt();
  } while (r < threshold);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float Random::Value() {
  // 24 bits give every float in [0, 1] on a grid of 2^-24, with both ends reachable.
  return static_cast<float>(NextUInt() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = Value();
  float v = minInclusive + (maxInclusive - minInclusive) * t;
  return t >= 1.0f ? maxInclusive : v;
}

Random::State Random::Save() { return {TheGenerator().state, TheGenerator().increment}; }

void Random::Restore(State s) {
  TheGenerator().state = s.state;
  TheGenerator().increment = s.increment;
}

}  // namespace engine
