#pragma once
// AudioSession: the sound of a window program (desktop or browser) for as long as it lives.
// Opening makes the OpenAL device the Audio backend; when no device opens, or the build has
// no OpenAL, it writes one warning line and the game goes on silently. Closing puts the
// silent backend back and releases the device. Headless runs make none; a window program
// playing by itself (the auto-player) makes one that opens nothing.

namespace engine {

class AudioSession {
 public:
  static constexpr const char* kNoDevice = "Audio: no audio device could be opened; the game goes on without sound";
  static constexpr const char* kNoOpenAl = "Audio: this build has no sound output; the game goes on without sound";

  explicit AudioSession(bool openDevice = true);
  ~AudioSession();
  AudioSession(const AudioSession&) = delete;
  AudioSession& operator=(const AudioSession&) = delete;

  // Whether a device plays the sounds.
  bool HasDevice() const { return hasDevice_; }

 private:
  bool hasDevice_ = false;
};

}  // namespace engine
