/*
 * Ties a pooled copy's hooks to its pose snapshot, and passes requests to return or duplicate it
 * on to the current ObjectsPool.
 */
#include "framework/pool/PoolObject.h"

#include "framework/pool/ObjectsPool.h"

namespace Core::Pool {

void PoolObject::Init(std::string_view identifier) {
  id_ = identifier;
  // Taken before onInit, so a handler that moves the object does not alter the pose Revert
  // restores.
  storedTransform_ = TransformData(GetTransform());
  initialized_ = true;
  onInit.Invoke();
}

void PoolObject::Create() { onCreate.Invoke(); }

void PoolObject::Revert() {
  storedTransform_.ApplyTo(GetTransform());
  onRevert.Invoke();
}

void PoolObject::DestroyCopy() {
  onDestroy.Invoke(this);
  if (ObjectsPool* pool = ObjectsPool::Instance()) pool->Realese(this);
}

PoolObject* PoolObject::CreateCopy() {
  ObjectsPool* pool = ObjectsPool::Instance();
  return pool ? pool->Get(this) : nullptr;
}

void PoolObject::OnDestroy() { onDestroy.Invoke(this); }

}  // namespace Core::Pool
