#pragma once
// FXSpawnerController: spawns a particle effect from the level's object pool, for callback
// lists of scene content (a trigger's, say); no code calls Spawn().
//
// Spawn(): a copy of pool id `id` placed at spot's world position and rotation and its
// local scale, parented to spot when parentin, activated; every ParticleEffect in it plays.
// With kill, the copy goes back to the pool after the main effect's duration (real
// seconds), unless it has already been given back by then. Without a spot the spawner's own
// transform is the spot (what Reset() sets).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FXSpawnerController : public engine::Component {
 public:
  engine::Ref<engine::Transform> spot;
  bool kill = true;
  bool parentin = false;
  std::string id;

  void Spawn();
  // The editor's reset: the spot becomes this object's transform.
  void Reset();
};
