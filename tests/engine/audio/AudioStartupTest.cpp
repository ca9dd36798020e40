// Sound brought up over frames: the loader puts one sound into its backend per step, in
// SoundId order, and hands the backend over only when every sound is in; the session opens
// its device on its first step, installs it on the step that loads the last sound, and the
// music the game asked for before that plays on the device at the volume it asked.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSession.h"
#include "engine/audio/SoundLoader.h"
#include "tests/engine/audio/RecordingAudioBackend.h"

namespace {

using engine::Audio;
using engine::AudioSession;
using engine::SoundId;
using engine::SoundLoader;
using salvo_test::RecordingAudioBackend;

class AudioStartupTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Audio::StopMusic();
    Audio::Install(nullptr);
    opened = nullptr;
    opens = 0;
  }

  static std::unique_ptr<engine::AudioBackend> OpenRecorder() {
    ++opens;
    auto device = std::make_unique<RecordingAudioBackend>(true);
    opened = device.get();
    return device;
  }
  static std::unique_ptr<engine::AudioBackend> OpenNothing() {
    ++opens;
    return nullptr;
  }

  static inline RecordingAudioBackend* opened = nullptr;
  static inline int opens = 0;
};

TEST_F(AudioStartupTest, TheLoaderLoadsOneSoundAStepAndHandsOverOnlyWhenAllAreIn) {
  auto owned = std::make_unique<RecordingAudioBackend>(true);
  RecordingAudioBackend* device = owned.get();
  SoundLoader loader(std::move(owned));
  for (std::size_t i = 0; i < engine::kSoundCount; ++i) {
    EXPECT_FALSE(loader.IsDone());
    EXPECT_EQ(loader.Take(), nullptr);
    loader.LoadNext();
    ASSERT_EQ(device->loaded.size(), i + 1);
    EXPECT_EQ(device->loaded[i], static_cast<SoundId>(i));
    EXPECT_GT(device->loadedSamples[i], 0u);
  }
  EXPECT_TRUE(loader.IsDone());
  loader.LoadNext();
  EXPECT_EQ(device->loaded.size(), engine::kSoundCount);
  EXPECT_EQ(loader.Take().get(), device);
  EXPECT_EQ(loader.Take(), nullptr);
}

TEST_F(AudioStartupTest, AQuietBackendIsDoneAtOnceWithNothingLoaded) {
  auto owned = std::make_unique<RecordingAudioBackend>(false);
  RecordingAudioBackend* quiet = owned.get();
  SoundLoader loader(std::move(owned));
  EXPECT_TRUE(loader.IsDone());
  loader.LoadNext();
  EXPECT_TRUE(quiet->loaded.empty());
  EXPECT_EQ(loader.Take().get(), quiet);
}

TEST_F(AudioStartupTest, InstallingALoadedBackendCarriesTheMusicOver) {
  auto first = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* before = first.get();
  Audio::InstallLoaded(std::move(first));
  Audio::StartMusic(0.3f);
  auto second = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* after = second.get();
  std::unique_ptr<engine::AudioBackend> previous = Audio::InstallLoaded(std::move(second));
  EXPECT_EQ(previous.get(), before);
  EXPECT_EQ(before->calls, (std::vector<std::string>{"loop Music", "stop"}));
  EXPECT_EQ(after->calls, (std::vector<std::string>{"loop Music"}));
  EXPECT_FLOAT_EQ(after->loopVolume, 0.3f);
  EXPECT_TRUE(after->loaded.empty());  // its sounds were the loader's to load
  Audio::StopMusic();
  auto third = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* stopped = third.get();
  Audio::InstallLoaded(std::move(third));
  EXPECT_TRUE(stopped->calls.empty());
}

TEST_F(AudioStartupTest, TheSessionOpensOnItsFirstStepAndInstallsOnceEverySoundIsIn) {
  AudioSession session(&OpenRecorder);
  EXPECT_EQ(opens, 0);
  Audio::StartMusic(0.4f);  // the game asks before the device is up: the silent backend has it
  session.Step();
  ASSERT_EQ(opens, 1);
  for (std::size_t i = 0; i < engine::kSoundCount; ++i) {
    EXPECT_FALSE(session.HasDevice());
    EXPECT_NE(&Audio::Backend(), opened);
    session.Step();
  }
  EXPECT_TRUE(session.HasDevice());
  ASSERT_EQ(&Audio::Backend(), opened);
  EXPECT_EQ(opened->loaded.size(), engine::kSoundCount);
  EXPECT_EQ(opened->calls, (std::vector<std::string>{"loop Music"}));
  EXPECT_FLOAT_EQ(opened->loopVolume, 0.4f);
  session.Step();
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(opened->loaded.size(), engine::kSoundCount);
}

TEST_F(AudioStartupTest, ClosingTheSessionPutsTheSilentBackendBack) {
  {
    AudioSession session(&OpenRecorder);
    for (std::size_t i = 0; i <= engine::kSoundCount; ++i) session.Step();
    ASSERT_EQ(&Audio::Backend(), opened);
    Audio::StartMusic();
  }
  EXPECT_FALSE(Audio::Backend().WantsSounds());
  EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioStartupTest, ASessionWithoutADeviceStaysSilent) {
  AudioSession failing(&OpenNothing);
  AudioSession none(false);
  for (int i = 0; i < 20; ++i) {
    failing.Step();
    none.Step();
  }
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(failing.HasDevice());
  EXPECT_FALSE(none.HasDevice());
  EXPECT_FALSE(Audio::Backend().WantsSounds());
}

}  // namespace
