#include "game/presentation/FXSpawnerController.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "framework/pool/TransformData.h"
#include "framework/util/DelayAction.h"
#include "game/presentation/ParticleEffect.h"

using Core::Pool::ObjectsPool;
using Core::Pool::PoolObject;

namespace {

// Plays every effect of the copy; the first one found (the root's, when it has one) is the
// main effect, whose duration is returned. Starting an effect spawns nothing, so one list
// shared by every spawner is safe and, once grown, spawning allocates no list at all.
float PlayAll(engine::SceneObject& copy) {
  static std::vector<ParticleEffect*> effects;
  effects.clear();
  copy.GetComponentsInChildren(effects);
  for (ParticleEffect* effect : effects) effect->Play(false);
  return effects.empty() ? 0.0f : effects.front()->duration;
}

void GiveBackLater(PoolObject& copy, float seconds) {
  engine::Ref<PoolObject> handle(&copy);
  DelayAction::Call(
      [handle] {
        PoolObject* copy = handle.Get();
        // An inactive copy is already back in the pool and may be handed out again later.
        if (!copy || !copy->GetSceneObject().ActiveSelf()) return;
        if (copy->IsInitialized()) {
          copy->DestroyCopy();
        } else {
          engine::SceneObject::Destroy(&copy->GetSceneObject());
        }
      },
      seconds);
}

}  // namespace

void FXSpawnerController::Reset() { spot = &GetTransform(); }

void FXSpawnerController::Spawn() {
  engine::Transform& place = spot ? *spot : GetTransform();
  ObjectsPool* pool = ObjectsPool::Instance();
  if (!pool) return;
  PoolObject* copy = pool->Get(id, Core::Pool::TransformData(place), parentin ? &place : nullptr, true);
  if (!copy) return;
  float duration = PlayAll(copy->GetSceneObject());
  if (kill) GiveBackLater(*copy, duration);
}
