/*
 * Plays sounds through OpenAL sources: a ring of voices for effects and one more source for the
 * music, each pointed at a buffer filled once per sound. Open makes the context current before it
 * builds the device object, because the constructor's and every later al call act on the current
 * context.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>


namespace engine {

namespace {

constexpr int kVoices = 16;

class OpenAlDevice final : public AudioBackend {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alGenSources(kVoices, voices_.data());
    alGenSources(1, &music_);
  }

  ~OpenAlDevice() override {
    // The order matters: OpenAL refuses to delete a buffer still attached to a source, so the
    // sources go first. The context is released before it is destroyed, and the device closes
    // last.
    alSourceStopv(kVoices, voices_.data());
    alSourceStop(music_);
    alDeleteSources(kVoices, voices_.data());
    alDeleteSources(1, &music_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  bool WantsSounds() const override { return true; }

  void Load(SoundId id, const SoundBuffer& buffer) override {
    const auto bytes = static_cast<ALsizei>(buffer.samples.size() * sizeof(std::int16_t));
    alBufferData(Buffer(id), AL_FORMAT_MONO16, buffer.samples.data(), bytes, buffer.sampleRate);
  }

  void Play(SoundId id, float volume) override {
    const ALuint voice = NextVoice();
    // OpenAL rejects a new AL_BUFFER on a playing source, so a voice that is being cut must stop
    // first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(Buffer(id)));
    alSourcef(voice, AL_GAIN, volume);
    alSourcePlay(voice);
  }

  void PlayLoop(SoundId id, float volume) override {
    alSourceStop(music_);
    alSourcei(music_, AL_BUFFER, static_cast<ALint>(Buffer(id)));
    alSourcei(music_, AL_LOOPING, AL_TRUE);
    alSourcef(music_, AL_GAIN, volume);
    alSourcePlay(music_);
  }

  void StopLoop() override { alSourceStop(music_); }

  bool Audible() const override { return true; }

 private:
  ALuint Buffer(SoundId id) const { return buffers_[static_cast<std::size_t>(id)]; }

  // A voice that is not playing, else the one used longest ago.
  ALuint NextVoice() {
    // The search starts at next_ and wraps: with next_ at 14 and voices 14 and 15 playing, a free
    // voice 0 is taken and next_ becomes 1.
    for (int i = 0; i < kVoices; ++i) {
      const int at = (next_ + i) % kVoices;
      ALint state = AL_STOPPED;
      alGetSourcei(voices_[at], AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) {
        next_ = (at + 1) % kVoices;
        return voices_[at];
      }
    }
    // With all sixteen playing, the voice at next_ is cut; moving on makes the next call cut a
    // different one.
    const ALuint oldest = voices_[next_];
    next_ = (next_ + 1) % kVoices;
    return oldest;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<ALuint, kSoundCount> buffers_{};
  std::array<ALuint, kVoices> voices_{};
  ALuint music_ = 0;
  int next_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenAlBackend::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Each failure undoes what was opened before it. On success the device object owns both handles
  // and closes them in its destructor.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
