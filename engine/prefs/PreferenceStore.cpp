#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"

namespace engine {

namespace {

std::unique_ptr<KeyValueStore>& Installed() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}

}  // namespace

KeyValueStore& PreferenceStore::Current() { return *Installed(); }

void PreferenceStore::Install(std::unique_ptr<KeyValueStore> store) {
  Installed() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

}  // namespace engine
