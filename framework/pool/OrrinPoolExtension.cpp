/*
 * Lets callers copy or destroy an object without knowing whether it is pooled. PooledPart makes
 * that choice for both operations, and the component overloads forward to the scene object ones.
 */
#include "framework/pool/OrrinPoolExtension.h"

#include "engine/core/SceneObject.h"
#include "framework/pool/PoolObject.h"
#include "framework/pool/TemplateOrigin.h"

namespace Core::Pool {

namespace {

PoolObject* PooledPart(engine::SceneObject& object) {
  auto* poolObject = object.GetComponent<PoolObject>();
  // A PoolObject that was never initialised counts as absent, so its object is handled as a plain
  // one.
  return poolObject && poolObject->IsInitialized() ? poolObject : nullptr;
}

}  // namespace

void OrrinPoolExtension::DestroyCopy(engine::SceneObject* object) {
  if (!object) return;
  if (PoolObject* pooled = PooledPart(*object)) {
    pooled->DestroyCopy();
  } else {
    engine::SceneObject::Destroy(object);
  }
}

void OrrinPoolExtension::DestroyCopy(engine::Component* component) {
  if (component) DestroyCopy(&component->GetSceneObject());
}

engine::SceneObject* OrrinPoolExtension::CreateCopy(engine::SceneObject* object) {
  if (!object) return nullptr;
  if (PoolObject* pooled = PooledPart(*object)) {
    PoolObject* copy = pooled->CreateCopy();
    // A refusal by the pool is passed on as null, with no plain clone instead.
    return copy ? &copy->GetSceneObject() : nullptr;
  }
  return TemplateOrigin::Clone(*object);
}

engine::SceneObject* OrrinPoolExtension::CreateCopy(engine::Component* component) {
  return component ? CreateCopy(&component->GetSceneObject()) : nullptr;
}

}  // namespace Core::Pool
