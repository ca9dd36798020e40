#pragma once
// AudioSession: the sound of a window program (desktop or browser) for as long as it lives.
// It comes up a step at a time, one step a frame from the second frame on (Step), so that
// the first frame is drawn without waiting for the device or the synthesis: the first step
// opens the OpenAL device, each later one synthesises and loads one sound (SoundLoader), and
// the step that loads the last makes the device the Audio backend, where the music the game
// asked for meanwhile starts. Until then the game plays through the silent backend.
//
// When no device opens, or the build has no OpenAL, the first step writes one warning line
// and the game goes on silently. Closing puts the silent backend back and releases the
// device. Headless runs make none; a window program playing by itself (the auto-player)
// makes one that opens nothing.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundLoader.h"

namespace engine {

class AudioSession {
 public:
  static constexpr const char* kNoDevice = "Audio: no audio device could be opened; the game goes on without sound";
  static constexpr const char* kNoOpenAl = "Audio: this build has no sound output; the game goes on without sound";

  // Makes the device the session installs; null when none opens (it writes why).
  using DeviceOpener = std::unique_ptr<AudioBackend> (*)();

  // The platform's device, or none at all (openDevice false). Opens nothing yet.
  explicit AudioSession(bool openDevice = true);
  // A session over the devices `open` makes (null: the session never opens one).
  explicit AudioSession(DeviceOpener open);
  ~AudioSession();
  AudioSession(const AudioSession&) = delete;
  AudioSession& operator=(const AudioSession&) = delete;

  // The next step of bringing the sound up; nothing once it is up or has failed.
  void Step();
  // Whether a device plays the sounds (installed as the Audio backend).
  bool HasDevice() const { return hasDevice_; }

 private:
  void OpenDevice();
  void LoadNextSound();

  DeviceOpener open_ = nullptr;  // until the first step
  std::unique_ptr<SoundLoader> loader_;  // from the opening until the device is installed
  bool hasDevice_ = false;
};

}  // namespace engine
