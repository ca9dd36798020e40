/*
 * Builds sounds sample by sample. For each sample AddTone takes an oscillator value, blends in
 * noise, filters it, scales it by gain and envelope and adds it to a shared float mix, which ToPcm
 * later scales and rounds. The caller passes the noise source in, and its state advances with
 * every draw, so the order of tones within a recipe affects the result.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// The tone's frequency `t` seconds in: an exponential sweep over the held time, then steady.
float SweptHz(const Tone& tone, float t) {
  if (tone.held <= 0.0f || tone.startHz == tone.endHz || tone.startHz <= 0.0f || tone.endHz <= 0.0f) return tone.endHz;
  const float k = Clamp01(t / tone.held);
  // Equal times give equal pitch ratios: halfway through a 1500 to 600 Hz sweep the tone is at
  // 1500 * sqrt(0.4), about 949 Hz.
  return tone.startHz * std::pow(tone.endHz / tone.startHz, k);
}

}  // namespace

float NoiseSource::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits divided by 2^23 give 0 up to just under 2, shifted to -1 up to just under 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Oscillate(Waveform wave, float phase, NoiseSource& noise) {
  switch (wave) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Waveform::Saw: return 2.0f * phase - 1.0f;
    case Waveform::Noise: return noise.Next();
  }
  return 0.0f;
}

float Envelope::At(float t, float held) const {
  if (t < 0.0f) return 0.0f;
  auto sustained = [this](float s) {
    if (attack > 0.0f && s < attack) return s / attack;
    const float d = s - attack;
    if (decay > 0.0f && d < decay) return 1.0f + (sustain - 1.0f) * (d / decay);
    return sustain;
  };
  if (t < held) return sustained(t);
  if (release <= 0.0f) return 0.0f;
  const float r = (t - held) / release;
  // The release fades from the level reached when the hold ended, so a note shorter than its
  // attack does not jump. With sustain 0.6 and release 0.03, 0.015 s into the release gives 0.3.
  return r >= 1.0f ? 0.0f : sustained(held) * (1.0f - r);
}

LowPass::LowPass(float cutoffHz, int sampleRate) {
  const float dt = 1.0f / static_cast<float>(sampleRate);
  // AddTone builds a filter even for a cutoff of 0; the floor of 1 Hz avoids a division by zero.
  const float rc = 1.0f / (kTwoPi * std::max(cutoffHz, 1.0f));
  alpha_ = dt / (rc + dt);
}

float LowPass::Process(float x) {
  y_ += alpha_ * (x - y_);
  return y_;
}

void AddTone(std::vector<float>& mix, int sampleRate, float atSeconds, const Tone& tone, NoiseSource& noise, bool wrap) {
  const float rate = static_cast<float>(sampleRate);
  const auto start = static_cast<std::size_t>(std::lround(std::max(atSeconds, 0.0f) * rate));
  const auto count = static_cast<std::size_t>(std::lround(tone.envelope.Length(tone.held) * rate));
  if (!wrap && mix.size() < start + count) mix.resize(start + count, 0.0f);
  if (mix.empty()) return;
  LowPass filter(tone.lowPassHz, sampleRate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / rate;
    float s = Oscillate(tone.wave, phase, noise);
    if (tone.noise > 0.0f) s = s * (1.0f - tone.noise) + noise.Next() * tone.noise;
    if (tone.lowPassHz > 0.0f) s = filter.Process(s);
    // Without wrap the mix already reaches start + count, so the modulo changes nothing; with wrap
    // it folds the tail round.
    mix[(start + i) % mix.size()] += s * tone.gain * tone.envelope.At(t, tone.held);
    // Phase is accumulated from the current frequency, which keeps the wave continuous during a
    // sweep. Dropping the whole cycles keeps it in the 0..1 range Oscillate expects.
    phase += SweptHz(tone, t) / rate;
    phase -= std::floor(phase);
  }
}

SoundBuffer ToPcm(const std::vector<float>& mix, int sampleRate, float peak) {
  float loudest = 0.0f;
  for (float s : mix) loudest = std::max(loudest, std::fabs(s));
  const float limit = Clamp01(peak);
  // A peak of 0.8 and a loudest sample of 1.6 give 0.5; quieter mixes keep their level, and
  // silence never divides by zero.
  const float scale = loudest > limit ? limit / loudest : 1.0f;
  SoundBuffer out;
  out.sampleRate = sampleRate;
  out.samples.reserve(mix.size());
  for (float s : mix) {
    const long v = std::lround(static_cast<double>(s * scale) * 32767.0);
    out.samples.push_back(static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L)));
  }
  return out;
}

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

}  // namespace engine::synth
