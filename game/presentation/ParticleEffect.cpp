#include "game/presentation/ParticleEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void ParticleEffect::Play(bool withChildren) {
  if (!withChildren) {
    StartSelf();
    return;
  }
  for (ParticleEffect* effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>(true)) effect->StartSelf();
}

void ParticleEffect::Stop(bool withChildren) {
  if (!withChildren) {
    playing = false;
    return;
  }
  for (ParticleEffect* effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>(true)) effect->playing = false;
}

bool ParticleEffect::IsPlaying() const {
  if (!playing) return false;
  return loop || engine::Time::GameTime() - startTime < duration;
}

void ParticleEffect::OnDisable() { playing = false; }

void ParticleEffect::StartSelf() {
  playing = true;
  startTime = engine::Time::GameTime();
  ++playCount;
}
