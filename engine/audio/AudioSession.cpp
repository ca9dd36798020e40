/*
 * Brings the sound up through two members that mark the stage: `open_` until the device is tried,
 * then `loader_` until the last sound is in. Step does one piece of work per call and nothing once
 * both are null.
 */
#include "engine/audio/AudioSession.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include "engine/audio/WebAudioBackend.h"
#elif defined(SALVO_HAVE_OPENAL)
#include "engine/audio/OpenAlBackend.h"
#endif

namespace engine {

namespace {

std::unique_ptr<AudioBackend> OpenPlatformDevice() {
#if defined(__EMSCRIPTEN__)
  std::unique_ptr<AudioBackend> device = WebAudioBackend::Open();
  if (!device) Log::Warning(AudioSession::kNoDevice);
  return device;
#elif defined(SALVO_HAVE_OPENAL)
  std::unique_ptr<AudioBackend> device = OpenAlBackend::Open();
  if (!device) Log::Warning(AudioSession::kNoDevice);
  return device;
#else
  Log::Warning(AudioSession::kNoOpenAl);
  return nullptr;
#endif
}

}  // namespace

AudioSession::AudioSession(bool openDevice) : AudioSession(openDevice ? &OpenPlatformDevice : nullptr) {}

AudioSession::AudioSession(DeviceOpener open) : open_(open) {}

AudioSession::~AudioSession() {
  if (hasDevice_) Audio::Install(nullptr);
}

void AudioSession::Step() {
  if (open_) {
    OpenDevice();
  } else if (loader_) {
    LoadNextSound();
  }
}

void AudioSession::OpenDevice() {
  std::unique_ptr<AudioBackend> device = open_();
  // Cleared whether or not a device came, so a failed opening is not tried again each frame.
  open_ = nullptr;
  if (device) loader_ = std::make_unique<SoundLoader>(std::move(device));
}

void AudioSession::LoadNextSound() {
  loader_->LoadNext();
  if (!loader_->IsDone()) return;
  // InstallLoaded, since Install would synthesise every sound again in one go. The silent backend
  // it hands back is dropped here.
  Audio::InstallLoaded(loader_->Take());
  loader_.reset();
  hasDevice_ = true;
}

}  // namespace engine
