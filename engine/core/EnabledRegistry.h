#pragma once
// EnabledRegistry<T>: the components of one type that are enabled on active objects, in the
// order they were enabled (enabling again moves one to the end). A component adds itself in
// OnEnable and removes itself in OnDisable, so services find their components without
// walking the scenes. Entries are weak handles; an engine reset empties the list.
// Version() rises with every change of the list, so a service may keep a list derived from
// it (filtered by layer, say) and rebuild it only when the version moved.

#include <cstdint>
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
    ++version;
  }
  static void Remove(const T& component) {
    ObjectId id = component.Id();
    std::erase_if(List(), [id](const Ref<T>& r) { return r.Id() == id || !r; });
    ++version;
  }
  static const std::vector<Ref<T>>& Entries() { return List(); }
  static void Clear() {
    List().clear();
    ++version;
  }
  static std::uint64_t Version() { return version; }

 private:
  static std::vector<Ref<T>>& List() {
    static std::vector<Ref<T>> list;
    static const EventToken onReset = EngineRuntime::ResetHooks().Add([] {
      list.clear();
      ++version;
    });
    (void)onReset;
    return list;
  }

  static inline std::uint64_t version = 0;
};

}  // namespace engine
