#pragma once
// The synthesiser's building blocks: oscillators, a noise source, an envelope, a low-pass
// filter, and a tone that combines them into a float mix (samples around -1..1, any length),
// which ToPcm turns into 16-bit samples. Everything is deterministic: the same recipe gives
// the same samples on every run. The noise comes from a generator of its own
// with a fixed seed, so sounds never draw on the game's random sequence.

#include <cstdint>
#include <vector>

#include "engine/audio/SoundBuffer.h"

namespace engine::synth {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// White noise in -1..1 (xorshift32).
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  std::uint32_t state_;
};

// One cycle of the waveform at phase 0..1 (Noise reads the source).
float Oscillate(Waveform wave, float phase, NoiseSource& noise);

// Attack, decay to the sustain level, hold, release: seconds and a level 0..1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;

  // The gain at `t` seconds into a note held for `held` seconds (the release follows it);
  // 0 before the start and after the release.
  float At(float t, float held) const;
  float Length(float held) const { return held + release; }
};

// A one-pole low-pass filter; cutoff in hertz.
class LowPass {
 public:
  LowPass(float cutoffHz, int sampleRate);
  float Process(float x);

 private:
  float alpha_;
  float y_ = 0.0f;
};

// A note or a burst: the waveform sweeps from startHz to endHz (exponentially) while it is
// held; `noise` mixes white noise in (0..1); `lowPassHz` 0 leaves the sound unfiltered.
struct Tone {
  Waveform wave = Waveform::Sine;
  float startHz = 440.0f;
  float endHz = 440.0f;
  float held = 0.1f;  // seconds before the release
  Envelope envelope;
  float gain = 0.5f;
  float noise = 0.0f;
  float lowPassHz = 0.0f;
};

// Adds the tone to `mix` from `atSeconds` on, growing the mix as needed. With `wrap`, samples
// past the mix's current end go round to its start (a seamless loop of that length).
void AddTone(std::vector<float>& mix, int sampleRate, float atSeconds, const Tone& tone, NoiseSource& noise,
             bool wrap = false);

// 16-bit samples of the mix. A mix louder than `peak` (of full scale) is scaled down to it
// as a whole, so no sample clips.
SoundBuffer ToPcm(const std::vector<float>& mix, int sampleRate, float peak = 0.9f);

// The frequency of a note, in semitones from A4 (440 Hz).
float NoteHz(int semitonesFromA4);

}  // namespace engine::synth
