#pragma once
// SoundLoader: synthesises the game's sounds into a backend one at a time, so that the work
// (tens of milliseconds for the music, more on a slow phone) can be spread over frames
// instead of holding up one. The effects come first, the music last, in SoundId order.
// A backend that does not WantsSounds() is done at once and given nothing.
//
// Owns the backend until it is taken; nothing is played through it here.

#include <cstddef>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SoundLoader {
 public:
  explicit SoundLoader(std::unique_ptr<AudioBackend> backend);

  // Synthesises the next sound and loads it; does nothing once every sound is in.
  void LoadNext();
  bool IsDone() const;
  // The backend with every sound in; null before that, and once taken.
  std::unique_ptr<AudioBackend> Take();

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::size_t next_ = 0;
};

}  // namespace engine
