/*
 * Forwards each call to the static EnabledRegistry<Collider>, which holds the list and its
 * version. Code that includes only the header therefore needs neither that template nor the full
 * Collider type.
 */
#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

#include "engine/core/EnabledRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

void ColliderRegistry::Add(Collider& collider) { EnabledRegistry<Collider>::Add(collider); }

void ColliderRegistry::Remove(const Collider& collider) { EnabledRegistry<Collider>::Remove(collider); }

const std::vector<Ref<Collider>>& ColliderRegistry::Entries() { return EnabledRegistry<Collider>::Entries(); }

std::uint64_t ColliderRegistry::Version() { return EnabledRegistry<Collider>::Version(); }

void ColliderRegistry::Clear() { EnabledRegistry<Collider>::Clear(); }

}  // namespace engine
