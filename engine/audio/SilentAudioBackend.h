#pragma once
// The backend of headless runs, tests and machines without an audio device: it plays nothing
// and never opens a device.

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  bool WantsSounds() const override { return false; }
  void Load(SoundId, const SoundBuffer&) override {}
  void Play(SoundId, float) override {}
  void PlayLoop(SoundId, float) override {}
  void StopLoop() override {}
};

}  // namespace engine
