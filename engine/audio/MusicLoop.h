#pragma once
// The music under the game: a short sea tune in A minor, a lead over a walking bass and a
// soft off-beat shaker, sequenced in eighth notes at kBeatsPerMinute. The buffer is exactly
// kBars bars long and loops without a seam: note tails that run past the end are folded
// round to the start.

#include "engine/audio/SoundBuffer.h"

namespace engine {

class MusicLoop {
 public:
  static constexpr int kBeatsPerMinute = 96;
  static constexpr int kBars = 4;  // of four beats
  static constexpr int kStepsPerBar = 8;

  // Seconds of one loop.
  static float Seconds();
  static SoundBuffer Synthesise(int sampleRate);
};

}  // namespace engine
