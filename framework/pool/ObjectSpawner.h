#pragma once
// ObjectSpawner: takes copies of one pool id from the scene's ObjectsPool, places them at a
// spawn point, and keeps the copies it placed that are still out, in placement order.
//
// Each placement subscribes the spawner to that copy's PoolObject::onDestroy; the first
// give-back (or destruction) of the copy ends the subscription, removes the copy from the
// list and raises onSpawnedDestroy. A copy handed to the same spawner again is a new
// placement with a new subscription.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Function.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/PoolObject.h"

namespace Core::Pool {

class ObjectSpawner : public engine::Component {
 public:
  // Places one copy: the spawn point's world position, world rotation and local scale,
  // under the spawn parent (this object when unset), active. Nothing is recorded or raised
  // when the pool refuses.
  virtual void Spawn();
  virtual void HandleSpawnedDestroy(PoolObject* copy);

  // The scene object of the id-th copy still out; null (and an error line) outside the list.
  engine::SceneObject* GetSpawned(int id) const;
  template <class T>
  T* GetSpawnedAs(int id) const {
    engine::SceneObject* object = GetSpawned(id);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // The first copy still out that satisfies the predicate, or null.
  engine::SceneObject* GetFirst(const engine::Function<bool(PoolObject&)>& predicate) const;

  const std::string& SpawnObjectID() const { return spawnObjectID; }
  void SetSpawnObjectID(std::string id) { spawnObjectID = std::move(id); }
  engine::Transform* SpawnPoint() const { return spawnPoint.Get(); }
  void SetSpawnPoint(engine::Transform* point) { spawnPoint = point; }
  engine::Transform* SpawnParent() const { return spawnParent.Get(); }
  void SetSpawnParent(engine::Transform* parent) { spawnParent = parent; }

  // Placements so far; never decreases.
  int TotalSpawnedCount() const { return totalSpawnedCount; }
  // Copies placed by this spawner that are still out.
  int SpawnedCount() const { return static_cast<int>(spawnedObjects.size()); }

  engine::Event<engine::SceneObject*> onSpawn;
  engine::Event<engine::SceneObject*> onSpawnedDestroy;

 protected:
  void OnDestroy() override;

  std::string spawnObjectID;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<engine::Transform> spawnParent;
  std::vector<engine::Ref<PoolObject>> spawnedObjects;
  int totalSpawnedCount = 0;
};

}  // namespace Core::Pool
