#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

std::vector<Ref<Collider>>& List() {
  static std::vector<Ref<Collider>> list;
  static const bool hooked = [] {
    EngineRuntime::ResetHooks().Add([] { list.clear(); });
    return true;
  }();
  (void)hooked;
  return list;
}

}  // namespace

void ColliderRegistry::Add(Collider& collider) {
  auto& list = List();
  ObjectId id = collider.Id();
  bool present = std::any_of(list.begin(), list.end(), [id](const Ref<Collider>& r) { return r.Id() == id; });
  if (!present) list.emplace_back(&collider);
}

void ColliderRegistry::Remove(const Collider& collider) {
  auto& list = List();
  ObjectId id = collider.Id();
  std::erase_if(list, [id](const Ref<Collider>& r) { return r.Id() == id; });
}

const std::vector<Ref<Collider>>& ColliderRegistry::Entries() { return List(); }

void ColliderRegistry::Clear() { List().clear(); }

}  // namespace engine
