#pragma once
// The backend that plays through OpenAL: the default output device on the desktop, Web
// Audio in the browser (em++'s OpenAL). Effects share a fixed set of voices, taken in turn
// (a free one first, else the oldest is cut); the music has a voice of its own.
//
// In the browser the audio context stays suspended until the user touches the page: opening
// the backend listens for the first pointer, touch or key on the page and resumes it there
// (inside the gesture, as browsers ask), and Resume() does the same from the game.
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
