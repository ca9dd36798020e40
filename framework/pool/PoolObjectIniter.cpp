/*
 * Passes the authored id to the PoolObject on the same scene object at creation, which also makes
 * that PoolObject take its pose snapshot.
 */
#include "framework/pool/PoolObjectIniter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/PoolObject.h"

void PoolObjectIniter::Reset() { id = GetSceneObject().Name(); }

void PoolObjectIniter::OnCreate() {
  auto* poolObject = GetSceneObject().GetComponent<Core::Pool::PoolObject>();
  if (!poolObject) {
    engine::Log::Error("PoolObjectIniter: " + GetSceneObject().Name() + " has no PoolObject to initialise!", this);
    return;
  }
  poolObject->Init(id);
}
