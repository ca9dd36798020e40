#pragma once
// Where sounds go: a device (OpenAlBackend), nowhere (SilentAudioBackend), or a test's
// recorder. The Audio service owns the installed backend and calls it from the main thread.
//
// Call order: Load for every sound (only when WantsSounds()), then any Play, PlayLoop and
// StopLoop. Volumes are gains 0..1. Play must not allocate: it runs inside battle frames.

#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundId.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Whether the backend plays anything, and so needs the sounds synthesised for it.
  virtual bool WantsSounds() const = 0;
  // Takes a copy of the samples; the buffer may go once the call returns.
  virtual void Load(SoundId id, const SoundBuffer& buffer) = 0;
  // Starts the sound once, over whatever plays already.
  virtual void Play(SoundId id, float volume) = 0;
  // Plays the sound over and over until StopLoop (one loop at a time: a new one replaces it).
  virtual void PlayLoop(SoundId id, float volume) = 0;
  virtual void StopLoop() = 0;
  // Lets output start where the platform holds it back until the user has touched the page.
  virtual void Resume() {}
  // Whether what is played reaches a device now (a browser holds its output back until the
  // user's first touch; a backend that plays nowhere never does).
  virtual bool Audible() const { return false; }
};

}  // namespace engine
