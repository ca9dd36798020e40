#pragma once
// The recipes of the game's sounds: each SoundId synthesised into a 16-bit buffer at a sample
// rate. Effects last well under two seconds; the music is one seamless loop (MusicLoop).

#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundId.h"

namespace engine {

class SoundBank {
 public:
  static constexpr int kSampleRate = 22050;

  static SoundBuffer Synthesise(SoundId id, int sampleRate = kSampleRate);
};

}  // namespace engine
