#pragma once
// ObjectSpawnerByDestroy: keeps one copy out at a time. Spawn() starts: one copy is placed,
// and whenever a placed copy is given back (or destroyed) a replacement is placed in the
// same call. StopSpawning() ends the replacing; the copy that is out stays out.
//
// Replacements start being made once the spawner has had its first frame (that is when it
// subscribes to its own onSpawnedDestroy; with startOnAwake it also places the first copy
// then). No replacement is asked for while the spawner, or the pool, is being destroyed: the
// copies that a scene unload destroys are not replaced.
//
// When the pool refuses a copy, the spawner stays spawning with no copy out, and Spawn()
// does nothing until StopSpawning() has been called.

#include "framework/pool/ObjectSpawner.h"

namespace Core::Pool {

class ObjectSpawnerByDestroy : public ObjectSpawner {
 public:
  void Spawn() override;
  void StopSpawning();
  void HandleDestoy(engine::SceneObject* obj);

  bool IsSpawning() const { return isSpawning; }

  bool startOnAwake = false;

 protected:
  void BeforeFirstFrame() override;

 private:
  bool IsGoingAway() const;

  bool isSpawning = false;
};

}  // namespace Core::Pool
