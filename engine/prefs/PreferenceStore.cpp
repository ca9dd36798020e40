/*
 * Holds the one store the game uses and picks the backend at compile time: localStorage under
 * Emscripten, SQLite elsewhere. Opening a store does not install it; the caller passes the result
 * to Install, and Current then returns it.
 */
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"

#ifdef __EMSCRIPTEN__
#include "engine/prefs/BrowserStore.h"
#else
#include "engine/prefs/SqliteStore.h"
#endif

namespace engine {

namespace {

std::unique_ptr<KeyValueStore>& Installed() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}

}  // namespace

KeyValueStore& PreferenceStore::Current() { return *Installed(); }

void PreferenceStore::Install(std::unique_ptr<KeyValueStore> store) {
  // The previous store is destroyed here, so a reference obtained earlier from Current() must not
  // be used afterwards.
  Installed() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

std::unique_ptr<KeyValueStore> PreferenceStore::OpenForPlatform(std::string_view filePath) {
#ifdef __EMSCRIPTEN__
  return BrowserStore::Open();
#else
  return filePath.empty() ? SqliteStore::OpenDefault() : SqliteStore::Open(std::string(filePath));
#endif
}

std::string PreferenceStore::ProblemWithFile(std::string_view filePath) {
#ifdef __EMSCRIPTEN__
  return {};
#else
  return SqliteStore::CheckPath(std::string(filePath));
#endif
}

}  // namespace engine
