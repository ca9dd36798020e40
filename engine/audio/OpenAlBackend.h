#pragma once
// The desktop's backend: the default OpenAL output device. Effects share a fixed set of
// voices, taken in turn (a free one first, else the oldest is cut); the music has a voice of
// its own. (The browser plays through WebAudioBackend.)
//
// Built only where OpenAL is there (SALVO_HAVE_OPENAL is then defined for this library).

#include <array>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlBackend {
 public:
  // The opened device, or null when OpenAL is absent or no device or context opens.
  static std::unique_ptr<AudioBackend> Open();
};

}  // namespace engine
