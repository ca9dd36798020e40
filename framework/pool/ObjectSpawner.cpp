/*
 * Takes copies from the pool and tracks them until they come back. Spawn records and subscribes to
 * a copy, the copy's onDestroy leads to HandleSpawnedDestroy, and that removes the record and
 * tells listeners. Both events are raised after the list is up to date.
 */
#include "framework/pool/ObjectSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/TransformData.h"

namespace Core::Pool {

void ObjectSpawner::Spawn() {
  engine::Transform* point = spawnPoint.Get();
  if (!point) {
    engine::Log::Error("ObjectSpawner: spawn point of " + GetSceneObject().Name() + " is not set!", this);
    return;
  }
  ObjectsPool* pool = ObjectsPool::Instance();
  if (!pool) return;
  engine::Transform* parent = spawnParent ? spawnParent.Get() : &GetTransform();
  PoolObject* copy = pool->Get(spawnObjectID, TransformData(*point), parent, true);
  if (!copy) return;
  spawnedObjects.emplace_back(copy);
  ++totalSpawnedCount;
  // Recorded and subscribed before onSpawn is raised, so a listener that gives the copy back at
  // once still gets it removed from the list.
  copy->onDestroy.Add(this, &ObjectSpawner::HandleSpawnedDestroy);
  onSpawn.Invoke(&copy->GetSceneObject());
}

void ObjectSpawner::HandleSpawnedDestroy(PoolObject* copy) {
  if (!copy) return;
  copy->onDestroy.Remove(this, &ObjectSpawner::HandleSpawnedDestroy);
  auto it = std::find_if(spawnedObjects.begin(), spawnedObjects.end(),
                         [copy](const engine::Ref<PoolObject>& r) { return r.Get() == copy; });
  // Erasing closes the gap, so ids are positions and not lasting handles: when copy 0 of three
  // goes, the former 1 answers to 0. It comes before the event, so a listener may spawn again.
  if (it != spawnedObjects.end()) spawnedObjects.erase(it);
  onSpawnedDestroy.Invoke(&copy->GetSceneObject());
}

engine::SceneObject* ObjectSpawner::GetSpawned(int id) const {
  PoolObject* copy = id >= 0 && id < SpawnedCount() ? spawnedObjects[static_cast<std::size_t>(id)].Get() : nullptr;
  if (!copy) {
    engine::Log::Error("ObjectSpawner: " + GetSceneObject().Name() + " has no spawned object " + std::to_string(id) +
                           "!",
                       this);
    return nullptr;
  }
  return &copy->GetSceneObject();
}

engine::SceneObject* ObjectSpawner::GetFirst(const engine::Function<bool(PoolObject&)>& predicate) const {
  for (const auto& ref : spawnedObjects) {
    PoolObject* copy = ref.Get();
    // A reference whose copy no longer exists reads as null and is skipped.
    if (copy && predicate(*copy)) return &copy->GetSceneObject();
  }
  return nullptr;
}

void ObjectSpawner::OnDestroy() {
  // Copies outlive their spawner; they must not keep calling it.
  for (const auto& ref : spawnedObjects) {
    if (PoolObject* copy = ref.Get()) copy->onDestroy.Remove(this, &ObjectSpawner::HandleSpawnedDestroy);
  }
}

}  // namespace Core::Pool
