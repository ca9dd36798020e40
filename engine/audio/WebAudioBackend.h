#pragma once
// The browser's backend: the page's own AudioContext, driven through a few calls into the
// page's script (no OpenAL layer in between). Each sound is an AudioBuffer of its samples
// (16-bit values over 32768); effects share a fixed set of voices, taken in turn (a free one
// first, else the oldest is cut); the music has a voice of its own. Every voice goes through
// its own gain (the volume) into one equal-power panner at the listener, the path a mono
// OpenAL source takes, so the levels a player hears match the desktop build's.
//
// The audio context stays suspended until the user touches the page: opening the backend
// listens for the first pointer, touch or key on the page and resumes it there (inside the
// gesture, as browsers ask), and Resume() does the same from the game.
//
// Built only for the browser.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class WebAudioBackend {
 public:
  // Voices the effects share; a further effect cuts the oldest.
  static constexpr int kVoices = 16;

  // The opened context, or null when the page has no Web Audio or it refuses a context.
  static std::unique_ptr<AudioBackend> Open();
};

}  // namespace engine
