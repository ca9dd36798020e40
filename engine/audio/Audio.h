#pragma once
// Audio: the sound service the game plays through. It owns one backend, silent until a
// window program installs a device (AudioSession); headless runs and tests never open one.
// Installing a backend that WantsSounds() synthesises every sound (SoundBank) and loads it
// there, once per install; InstallLoaded takes one whose sounds are in already (SoundLoader,
// which spreads the synthesis over frames).
//
// The music is one loop: StartMusic while it plays changes nothing, so a scene that asks for
// it again does not restart it. It counts as playing from StartMusic to StopMusic whatever
// the backend, the silent one included. The service keeps no game settings: whether sound
// and music are wanted is the caller's to decide.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundId.h"

namespace engine {

class Audio {
 public:
  // Takes the backend (null installs the silent one) and returns the previous one, its loop
  // stopped. The new backend starts without music.
  static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> backend);
  // Takes a backend that has every sound loaded (null installs the silent one) and returns
  // the previous one, its loop stopped. The music goes on as the game left it: a loop it
  // started (and has not stopped) starts again on the new backend, at the volume it asked.
  static std::unique_ptr<AudioBackend> InstallLoaded(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& Backend();

  static void Play(SoundId id, float volume = 1.0f);
  // Sounds handed to a backend since the program started (music not counted), for tests and
  // test hooks.
  static std::uint64_t SoundsPlayed();
  static void StartMusic(float volume = 0.5f);
  static void StopMusic();
  static bool IsMusicPlaying();
  // Forwarded to the backend: call on the user's first touch.
  static void Resume();
};

}  // namespace engine
