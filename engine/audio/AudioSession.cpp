#include "engine/audio/AudioSession.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#ifdef SALVO_HAVE_OPENAL
#include "engine/audio/OpenAlBackend.h"
#endif

namespace engine {

AudioSession::AudioSession(bool openDevice) {
  if (!openDevice) return;
#ifdef SALVO_HAVE_OPENAL
  std::unique_ptr<AudioBackend> device = OpenAlBackend::Open();
  if (!device) {
    Log::Warning(kNoDevice);
    return;
  }
  Audio::Install(std::move(device));
  hasDevice_ = true;
#else
  Log::Warning(kNoOpenAl);
#endif
}

AudioSession::~AudioSession() {
  if (hasDevice_) Audio::Install(nullptr);
}

}  // namespace engine
