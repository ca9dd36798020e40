#pragma once
// A backend that writes down what it is asked to do, for tests of the sound service and of
// the game's sounds.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace salvo_test {

class RecordingAudioBackend final : public engine::AudioBackend {
 public:
  explicit RecordingAudioBackend(bool wantsSounds = false) : wantsSounds_(wantsSounds) {}

  bool WantsSounds() const override { return wantsSounds_; }
  void Load(engine::SoundId id, const engine::SoundBuffer& buffer) override {
    loaded.push_back(id);
    loadedSamples.push_back(buffer.samples.size());
  }
  void Play(engine::SoundId id, float volume) override { calls.push_back(std::string("play ") + engine::SoundName(id)); }
  void PlayLoop(engine::SoundId id, float volume) override {
    calls.push_back(std::string("loop ") + engine::SoundName(id));
    loopVolume = volume;
  }
  void StopLoop() override { calls.push_back("stop"); }
  void Resume() override { calls.push_back("resume"); }

  std::vector<engine::SoundId> loaded;
  std::vector<std::size_t> loadedSamples;
  std::vector<std::string> calls;
  float loopVolume = 0.0f;  // of the last PlayLoop

 private:
  bool wantsSounds_;
};

}  // namespace salvo_test
