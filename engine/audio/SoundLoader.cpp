/*
 * Walks next_ through the SoundId values as integers, so they must run from 0 without gaps; a null
 * backend, or one wanting no sounds, starts at the end.
 */
#include "engine/audio/SoundLoader.h"

#include "engine/audio/SoundBank.h"

namespace engine {

SoundLoader::SoundLoader(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_ || !backend_->WantsSounds()) next_ = kSoundCount;
}

void SoundLoader::LoadNext() {
  if (IsDone()) return;
  const auto id = static_cast<SoundId>(next_++);
  backend_->Load(id, SoundBank::Synthesise(id));
}

bool SoundLoader::IsDone() const { return next_ >= kSoundCount; }

std::unique_ptr<AudioBackend> SoundLoader::Take() { return IsDone() ? std::move(backend_) : nullptr; }

}  // namespace engine
