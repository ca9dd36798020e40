#pragma once
// One synthesised sound: mono 16-bit PCM samples at a sample rate (samples per second).

#include <cstdint>
#include <vector>

namespace engine {

struct SoundBuffer {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;

  float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f; }
};

}  // namespace engine
