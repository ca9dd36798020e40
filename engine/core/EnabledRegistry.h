#pragma once
// EnabledRegistry<T>: the components of one type that are enabled on active objects, in the
// order they were enabled (enabling again moves one to the end). A component adds itself in
// OnEnable and removes itself in OnDisable, so services find their components without
// walking the scenes. Entries are weak handles; an engine reset empties the list.

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class EnabledRegistry {
 public:
  static void Add(T& component) {
    Remove(component);
    List().emplace_back(&component);
  }
  static void Remove(const T& component) {
    ObjectId id = component.Id();
    std::erase_if(List(), [id](const Ref<T>& r) { return r.Id() == id || !r; });
  }
  static const std::vector<Ref<T>>& Entries() { return List(); }
  static void Clear() { List().clear(); }

 private:
  static std::vector<Ref<T>>& List() {
    static std::vector<Ref<T>> list;
    static const EventToken onReset = EngineRuntime::ResetHooks().Add([] { list.clear(); });
    (void)onReset;
    return list;
  }
};

}  // namespace engine
