#pragma once
// ColliderRegistry: the colliders the physics queries consider, in the order they were
// enabled. Collider adds itself in OnEnable and removes itself in OnDisable, which the
// engine runs before any component is deleted; the entries are weak handles all the same,
// and dead ones are skipped. Cleared by EngineRuntime::Reset.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

class ColliderRegistry {
 public:
  static void Add(Collider& collider);
  static void Remove(const Collider& collider);
  // Enable order; an entry may read null if its collider died without being disabled.
  static const std::vector<Ref<Collider>>& Entries();
  static std::size_t Count() { return Entries().size(); }
  // Rises with every change of Entries().
  static std::uint64_t Version();
  static void Clear();
};

}  // namespace engine
