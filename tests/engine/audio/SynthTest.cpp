// The synthesiser: every sound comes out the same each time, within full scale, of the
// length its recipe gives, and without touching the game's random sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/MusicLoop.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Random.h"

namespace {

using engine::SoundBank;
using engine::SoundId;

// Each sample is widened to int before abs, so -32768 counts as 32768, which does not fit in 16
// bits. An empty buffer gives 0.
int Loudest(const engine::SoundBuffer& b) {
  int loudest = 0;
  for (std::int16_t s : b.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest;
}

// One row of the table below: a sound and the inclusive bounds, in seconds, on its length.
struct Expected {
  SoundId id;
  float minSeconds;
  float maxSeconds;
};

class SoundRecipeTest : public ::testing::TestWithParam<Expected> {};

TEST_P(SoundRecipeTest, IsDeterministicAudibleUnclippedAndOfItsLength) {
  const Expected e = GetParam();
  const engine::SoundBuffer a = SoundBank::Synthesise(e.id);
  const engine::SoundBuffer b = SoundBank::Synthesise(e.id);
  // Sample-for-sample equality of two separate calls means that any noise in a recipe has to start
  // from the same state on each call, with nothing carried over from the call before.
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_EQ(a.sampleRate, SoundBank::kSampleRate);
  EXPECT_GE(a.Seconds(), e.minSeconds);
  EXPECT_LE(a.Seconds(), e.maxSeconds);
  const int loudest = Loudest(a);
  // The limit works out as 0.9 * 32767 = 29490.3, cut to 29490, plus 1 to leave room for rounding.
  EXPECT_LE(loudest, static_cast<int>(0.9f * 32767) + 1) << "no sample reaches full scale";
  EXPECT_GE(loudest, 3000) << "the sound is heard";
  // Music is exempt because it is a loop: its end runs on into its start, so it need not fall
  // silent there.
  if (e.id != SoundId::Music) {
    // An effect fades out to silence (no click at its end).
    EXPECT_LE(std::abs(static_cast<int>(a.samples.back())), 200);
  }
}

// The rows are written out by hand and are not tied to kSoundCount, so a sound added to SoundId is
// only covered once it has a row here.
INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundRecipeTest,
    ::testing::Values(Expected{SoundId::Fire, 0.3f, 0.5f}, Expected{SoundId::Flight, 0.9f, 1.1f},
                      Expected{SoundId::Splash, 0.65f, 0.8f}, Expected{SoundId::Hit, 0.6f, 0.8f},
                      Expected{SoundId::Sink, 1.6f, 2.0f}, Expected{SoundId::Coin, 0.35f, 0.45f},
                      Expected{SoundId::Button, 0.05f, 0.08f}, Expected{SoundId::Music, 9.9f, 10.1f}));

// Length is bars * 4 beats * 60 / beats per minute, rounded to the nearest sample. As an example,
// 4 bars at 96 beats a minute would last 10 s, or 220500 samples at 22050 Hz.
TEST(MusicLoopTest, LastsExactlyItsBarsAtAnySampleRate) {
  for (int rate : {22050, 44100}) {
    const engine::SoundBuffer music = engine::MusicLoop::Synthesise(rate);
    const float bars = static_cast<float>(engine::MusicLoop::kBars);
    const float seconds = bars * 4.0f * 60.0f / static_cast<float>(engine::MusicLoop::kBeatsPerMinute);
    EXPECT_EQ(music.samples.size(), static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate)))) << rate;
  }
}

// The first number after seeding with 5 is noted, then the seed is set again and every sound is
// made. If synthesis drew even one number from the shared generator, the next draw would no longer
// match.
TEST(SynthTest, SoundsLeaveTheGameRandomSequenceAlone) {
  engine::Random::Seed(5);
  const std::uint32_t expected = engine::Random::NextUInt();
  engine::Random::Seed(5);
  for (std::size_t i = 0; i < engine::kSoundCount; ++i) SoundBank::Synthesise(static_cast<SoundId>(i));
  EXPECT_EQ(engine::Random::NextUInt(), expected);
}

// The loud mix peaks at 3.0 and is brought to 0.5, a factor of 1/6: 0.5 becomes 0.0833 of full
// scale, 2731, and -3.0 becomes -16384. The quiet mix peaks at 0.5, under its 0.9 limit, so it is
// not raised: 0.25 stays a quarter of full scale, 8192.
TEST(SynthTest, ALoudMixIsScaledToThePeakAndAQuietOneKept) {
  const engine::SoundBuffer loud = engine::synth::ToPcm({0.5f, -3.0f, 1.5f}, 8000, 0.5f);
  EXPECT_EQ(loud.samples, (std::vector<std::int16_t>{2731, -16384, 8192}));
  const engine::SoundBuffer quiet = engine::synth::ToPcm({0.25f, -0.5f}, 8000, 0.9f);
  EXPECT_EQ(quiet.samples, (std::vector<std::int16_t>{8192, -16384}));
}

TEST(SynthTest, EnvelopeRisesDecaysHoldsAndReleasesToSilence) {
  const engine::synth::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
  struct Point {
    float t;
    float gain;
  };
  for (Point p : {Point{-0.1f, 0}, Point{0.05f, 0.5f}, Point{0.1f, 1}, Point{0.15f, 0.75f}, Point{0.3f, 0.5f},
                  Point{0.5f, 0.5f}, Point{0.6f, 0.25f}, Point{0.7f, 0}, Point{1.0f, 0}}) {
    EXPECT_NEAR(env.At(p.t, 0.5f), p.gain, 1e-4f) << "at " << p.t;
  }
  // Released during the attack, the release starts from where the attack had got to.
  EXPECT_NEAR(env.At(0.15f, 0.05f), 0.25f, 1e-4f);
}

// Samples 95 to 99 take the first half of the tone and 0 to 4 the rest, without the buffer
// growing. Samples 94 and 5 are the neighbours just outside and must stay untouched.
TEST(SynthTest, AWrappedToneFoldsItsTailRoundToTheStart) {
  engine::synth::NoiseSource noise;
  std::vector<float> mix(100, 0.0f);
  engine::synth::Tone tone{engine::synth::Waveform::Square, 10, 10, 0.01f, engine::synth::Envelope{0, 0, 1, 0}, 1.0f};
  engine::synth::AddTone(mix, 1000, 0.095f, tone, noise, true);  // 10 samples from sample 95
  EXPECT_EQ(mix.size(), 100u);
  for (int i : {95, 99, 0, 4}) EXPECT_FLOAT_EQ(mix[static_cast<std::size_t>(i)], 1.0f) << i;
  EXPECT_FLOAT_EQ(mix[5], 0.0f);
  EXPECT_FLOAT_EQ(mix[94], 0.0f);
}

}  // namespace
