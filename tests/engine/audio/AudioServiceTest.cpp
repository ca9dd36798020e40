// The sound service: a playing backend gets every sound synthesised once, calls reach the
// installed backend, the music loop starts once, and swapping backends stops the loop.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSession.h"
#include "tests/engine/audio/RecordingAudioBackend.h"

namespace {

using engine::Audio;
using engine::SoundId;
using salvo_test::RecordingAudioBackend;

class AudioServiceTest : public ::testing::Test {
 protected:
  void TearDown() override { Audio::Install(nullptr); }
};

TEST_F(AudioServiceTest, APlayingBackendGetsEverySoundOnce) {
  auto owned = std::make_unique<RecordingAudioBackend>(true);
  RecordingAudioBackend* device = owned.get();
  Audio::Install(std::move(owned));
  ASSERT_EQ(device->loaded.size(), engine::kSoundCount);
  for (std::size_t i = 0; i < engine::kSoundCount; ++i) {
    EXPECT_EQ(device->loaded[i], static_cast<SoundId>(i));
    EXPECT_GT(device->loadedSamples[i], 0u) << engine::SoundName(device->loaded[i]);
  }
}

TEST_F(AudioServiceTest, AQuietBackendIsGivenNoSounds) {
  auto owned = std::make_unique<RecordingAudioBackend>(false);
  RecordingAudioBackend* quiet = owned.get();
  Audio::Install(std::move(owned));
  EXPECT_TRUE(quiet->loaded.empty());
}

TEST_F(AudioServiceTest, MusicStartsOnceAndStopsWhenTheBackendIsReplaced) {
  auto owned = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* device = owned.get();
  Audio::Install(std::move(owned));
  Audio::Play(SoundId::Hit);
  Audio::StartMusic();
  Audio::StartMusic();
  Audio::Resume();
  EXPECT_TRUE(Audio::IsMusicPlaying());
  std::unique_ptr<engine::AudioBackend> previous = Audio::Install(nullptr);
  EXPECT_EQ(previous.get(), device);
  EXPECT_EQ(device->calls, (std::vector<std::string>{"play Hit", "loop Music", "resume", "stop"}));
  EXPECT_FALSE(Audio::IsMusicPlaying());
  Audio::StopMusic();  // nothing plays: the old backend hears nothing more
  EXPECT_EQ(device->calls.size(), 4u);
}

}  // namespace
