/*
 * Keeps a spawner supplied by listening to its own onSpawnedDestroy and placing a replacement for
 * as long as isSpawning is set.
 */
#include "framework/pool/ObjectSpawnerByDestroy.h"

#include "framework/pool/ObjectsPool.h"

namespace Core::Pool {

void ObjectSpawnerByDestroy::BeforeFirstFrame() {
  if (startOnAwake) Spawn();
  onSpawnedDestroy.Add(this, &ObjectSpawnerByDestroy::HandleDestoy);
}

void ObjectSpawnerByDestroy::Spawn() {
  if (isSpawning) return;
  isSpawning = true;
  ObjectSpawner::Spawn();
}

void ObjectSpawnerByDestroy::HandleDestoy(engine::SceneObject* obj) {
  if (!isSpawning || IsGoingAway()) return;
  // Calls the base version, because the override returns at once while isSpawning is set.
  ObjectSpawner::Spawn();
}

void ObjectSpawnerByDestroy::StopSpawning() { isSpawning = false; }

bool ObjectSpawnerByDestroy::IsGoingAway() const {
  return IsDestroyPending() || GetSceneObject().IsDestroyPending() || !ObjectsPool::IsAvailable();
}

}  // namespace Core::Pool
