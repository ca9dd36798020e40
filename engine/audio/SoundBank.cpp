#include "engine/audio/SoundBank.h"

#include <vector>

#include "engine/audio/MusicLoop.h"
#include "engine/audio/Synth.h"

namespace engine {

using synth::Envelope;
using synth::Tone;
using synth::Waveform;

namespace {

// Each recipe has its own noise seed, so changing one sound leaves the others as they were.
struct Mix {
  int rate;
  synth::NoiseSource noise;
  std::vector<float> samples;

  Mix(int sampleRate, std::uint32_t seed) : rate(sampleRate), noise(seed) {}
  void Add(float at, const Tone& tone) { synth::AddTone(samples, rate, at, tone, noise); }
  SoundBuffer Pcm() const { return synth::ToPcm(samples, rate); }
};

// A cannon's report: a low thump under a short, dark burst of noise.
SoundBuffer Fire(int rate) {
  Mix m(rate, 11);
  m.Add(0, Tone{Waveform::Sine, 110, 40, 0.18f, Envelope{0.002f, 0.08f, 0.5f, 0.2f}, 0.9f});
  m.Add(0, Tone{Waveform::Noise, 0, 0, 0.12f, Envelope{0.001f, 0.05f, 0.4f, 0.2f}, 0.7f, 0, 900});
  return m.Pcm();
}

// The shot's whistle, falling as it flies.
SoundBuffer Flight(int rate) {
  Mix m(rate, 12);
  m.Add(0.05f, Tone{Waveform::Sine, 1500, 600, 0.8f, Envelope{0.15f, 0.2f, 0.6f, 0.15f}, 0.25f, 0.08f});
  return m.Pcm();
}

// Water thrown up and falling back: bright noise, then a softer wash.
SoundBuffer Splash(int rate) {
  Mix m(rate, 13);
  m.Add(0, Tone{Waveform::Noise, 0, 0, 0.08f, Envelope{0.004f, 0.06f, 0.5f, 0.25f}, 0.6f, 0, 2600});
  m.Add(0.06f, Tone{Waveform::Noise, 0, 0, 0.3f, Envelope{0.05f, 0.1f, 0.4f, 0.35f}, 0.35f, 0, 1200});
  m.Add(0, Tone{Waveform::Sine, 300, 120, 0.1f, Envelope{0.002f, 0.05f, 0.3f, 0.1f}, 0.3f});
  return m.Pcm();
}

// A shell bursting on a hull: a rough low tone with a long tail of noise.
SoundBuffer Hit(int rate) {
  Mix m(rate, 14);
  m.Add(0, Tone{Waveform::Square, 140, 45, 0.2f, Envelope{0.002f, 0.1f, 0.4f, 0.25f}, 0.45f, 0.3f, 700});
  m.Add(0, Tone{Waveform::Noise, 0, 0, 0.25f, Envelope{0.001f, 0.12f, 0.5f, 0.4f}, 0.8f, 0, 1500});
  return m.Pcm();
}

// A ship going down: a groaning hull falling in pitch, with bubbles of filtered noise.
SoundBuffer Sink(int rate) {
  Mix m(rate, 15);
  m.Add(0, Tone{Waveform::Saw, 120, 35, 1.3f, Envelope{0.05f, 0.3f, 0.7f, 0.4f}, 0.5f, 0.1f, 420});
  m.Add(0, Tone{Waveform::Noise, 0, 0, 1.2f, Envelope{0.2f, 0.3f, 0.5f, 0.5f}, 0.4f, 0, 600});
  for (int i = 0; i < 5; ++i) {
    const float at = 0.3f + 0.22f * static_cast<float>(i);
    m.Add(at, Tone{Waveform::Sine, 500.0f - 40.0f * static_cast<float>(i), 900, 0.05f, Envelope{0.005f, 0.02f, 0.6f, 0.05f}, 0.15f});
  }
  return m.Pcm();
}

// Two bright notes, the second held.
SoundBuffer Coin(int rate) {
  Mix m(rate, 16);
  m.Add(0, Tone{Waveform::Square, 988, 988, 0.07f, Envelope{0.002f, 0.02f, 0.7f, 0.01f}, 0.3f, 0, 5000});
  m.Add(0.075f, Tone{Waveform::Square, 1319, 1319, 0.12f, Envelope{0.002f, 0.05f, 0.6f, 0.2f}, 0.3f, 0, 5000});
  return m.Pcm();
}

// A soft, short tick.
SoundBuffer Button(int rate) {
  Mix m(rate, 17);
  m.Add(0, Tone{Waveform::Sine, 1300, 700, 0.03f, Envelope{0.001f, 0.01f, 0.6f, 0.03f}, 0.5f});
  return m.Pcm();
}

}  // namespace

SoundBuffer SoundBank::Synthesise(SoundId id, int sampleRate) {
  switch (id) {
    case SoundId::Fire: return Fire(sampleRate);
    case SoundId::Flight: return Flight(sampleRate);
    case SoundId::Splash: return Splash(sampleRate);
    case SoundId::Hit: return Hit(sampleRate);
    case SoundId::Sink: return Sink(sampleRate);
    case SoundId::Coin: return Coin(sampleRate);
    case SoundId::Button: return Button(sampleRate);
    case SoundId::Music: return MusicLoop::Synthesise(sampleRate);
  }
  return SoundBuffer{sampleRate, {}};
}

}  // namespace engine
