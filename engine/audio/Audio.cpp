/*
 * Forwards sound and music calls to the one current backend and remembers what the music is doing.
 * The calls share a single state, whose music flag and volume let a loop carry over to another
 * backend. Install drops the music, while InstallLoaded starts it again.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundBank.h"

namespace engine {

namespace {

struct AudioState {
  // Never null: both install functions put a silent backend in place of null.
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  bool musicPlaying = false;
  // Has meaning only while musicPlaying is true.
  float musicVolume = 0.0f;
  std::uint64_t soundsPlayed = 0;
};

AudioState& State() {
  static AudioState state;
  return state;
}

void LoadSounds(AudioBackend& backend) {
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    backend.Load(id, SoundBank::Synthesise(id));
  }
}

}  // namespace

std::unique_ptr<AudioBackend> Audio::Install(std::unique_ptr<AudioBackend> backend) {
  AudioState& state = State();
  if (state.musicPlaying) state.backend->StopLoop();
  state.musicPlaying = false;
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  // Loading comes before the swap, so the current backend is replaced only once the new one has
  // its sounds.
  if (backend->WantsSounds()) LoadSounds(*backend);
  // After the swap the parameter holds the previous backend, which the caller then owns.
  std::swap(state.backend, backend);
  return backend;
}

std::unique_ptr<AudioBackend> Audio::InstallLoaded(std::unique_ptr<AudioBackend> backend) {
  AudioState& state = State();
  // musicPlaying stays set here, as the restart after the swap depends on it.
  if (state.musicPlaying) state.backend->StopLoop();
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  std::swap(state.backend, backend);
  if (state.musicPlaying) state.backend->PlayLoop(SoundId::Music, state.musicVolume);
  return backend;
}

AudioBackend& Audio::Backend() { return *State().backend; }

void Audio::Play(SoundId id, float volume) {
  AudioState& state = State();
  ++state.soundsPlayed;
  state.backend->Play(id, volume);
}

std::uint64_t Audio::SoundsPlayed() { return State().soundsPlayed; }

void Audio::StartMusic(float volume) {
  AudioState& state = State();
  // A different volume is ignored too; the running loop keeps the one it started with.
  if (state.musicPlaying) return;
  state.backend->PlayLoop(SoundId::Music, volume);
  state.musicPlaying = true;
  state.musicVolume = volume;
}

void Audio::StopMusic() {
  AudioState& state = State();
  if (!state.musicPlaying) return;
  state.backend->StopLoop();
  state.musicPlaying = false;
}

bool Audio::IsMusicPlaying() { return State().musicPlaying; }

void Audio::Resume() { State().backend->Resume(); }

}  // namespace engine
