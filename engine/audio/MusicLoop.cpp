/*
 * Renders the tune by adding three parts into one float mix and converting the sum to PCM. Each
 * part walks its steps or beats, turns the index into a start time and calls AddTone with wrap on.
 * The mix therefore has to have its final length before the first part is added. The parts share
 * one noise source, but only the shaker draws from it.
 */
#include "engine/audio/MusicLoop.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

using synth::Envelope;
using synth::Tone;
using synth::Waveform;

namespace {

// Lies outside the notes kLead uses (-2 to 10), so it cannot be mistaken for a pitch.
constexpr int kRest = -99;
constexpr int kSteps = MusicLoop::kBars * MusicLoop::kStepsPerBar;

// Semitones from A4, one per eighth note.
constexpr std::array<int, kSteps> kLead = {
    0, kRest, 3, 5, 7, kRest, 5, 3,          //
    0, kRest, -2, 0, 3, kRest, kRest, kRest,  //
    7, kRest, 10, 7, 5, kRest, 3, 5,          //
    7, 5, 3, kRest, 0, kRest, kRest, kRest};

// Semitones from A4, one per beat: A, F, C and G roots with their octaves.
constexpr std::array<int, MusicLoop::kBars * 4> kBass = {
    -24, -24, -12, -24,  //
    -28, -28, -16, -28,  //
    -21, -21, -9, -21,   //
    -26, -26, -14, -26};

// An eighth is half a beat: 60 / 96 / 2 = 0.3125 s, so the 32 steps last 10 s.
float StepSeconds() { return 60.0f / static_cast<float>(MusicLoop::kBeatsPerMinute) / 2.0f; }

void AddLead(std::vector<float>& mix, int rate, synth::NoiseSource& noise) {
  const float step = StepSeconds();
  for (int i = 0; i < kSteps; ++i) {
    if (kLead[i] == kRest) continue;
    const float hz = synth::NoteHz(kLead[i]);
    Tone note{Waveform::Square, hz, hz, step * 0.8f, Envelope{0.01f, 0.08f, 0.5f, 0.12f}, 0.14f, 0, 1800};
    synth::AddTone(mix, rate, step * static_cast<float>(i), note, noise, true);
  }
}

void AddBass(std::vector<float>& mix, int rate, synth::NoiseSource& noise) {
  const float beat = StepSeconds() * 2.0f;
  for (std::size_t i = 0; i < kBass.size(); ++i) {
    const float hz = synth::NoteHz(kBass[i]);
    // A note sounds for 0.53125 s plus 0.1 s of release, slightly longer than its 0.625 s beat.
    // The last one therefore runs past the end and wraps to the start.
    Tone note{Waveform::Triangle, hz, hz, beat * 0.85f, Envelope{0.01f, 0.1f, 0.7f, 0.1f}, 0.3f};
    synth::AddTone(mix, rate, beat * static_cast<float>(i), note, noise, true);
  }
}

// A quiet shaker on every off-beat eighth.
void AddShaker(std::vector<float>& mix, int rate, synth::NoiseSource& noise) {
  const float step = StepSeconds();
  for (int i = 1; i < kSteps; i += 2) {
    Tone hit{Waveform::Noise, 0, 0, 0.02f, Envelope{0.002f, 0.02f, 0.3f, 0.05f}, 0.08f, 0, 6000};
    synth::AddTone(mix, rate, step * static_cast<float>(i), hit, noise, true);
  }
}

}  // namespace

float MusicLoop::Seconds() { return StepSeconds() * static_cast<float>(kSteps); }

SoundBuffer MusicLoop::Synthesise(int sampleRate) {
  synth::NoiseSource noise(21);
  // With wrap on, AddTone never grows the mix and returns at once if it is empty, so the full
  // length is allocated here.
  std::vector<float> mix(static_cast<std::size_t>(std::lround(Seconds() * static_cast<float>(sampleRate))), 0.0f);
  AddBass(mix, sampleRate, noise);
  AddLead(mix, sampleRate, noise);
  AddShaker(mix, sampleRate, noise);
  return synth::ToPcm(mix, sampleRate, 0.8f);
}

}  // namespace engine
