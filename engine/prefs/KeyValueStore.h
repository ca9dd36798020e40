#pragma once
// The platform key-value preference store: integers, floats and strings under string keys
// (exact, case-sensitive). One key holds one value of one kind; writing a key with another
// kind replaces it. Reads of an absent key (or of a key of another kind) give the fallback.
//
// Backends: MemoryStore (tests), SqliteStore (desktop: a file in the user's data folder,
// every accepted write survives a crash of the program), BrowserStore (web).
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored value of its kind, and a whole store's keys with their values in key order.
using StoredValue = std::variant<std::int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;

  // Each returns whether the store accepted the write.
  virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;

  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes accepted writes durable where the backend batches them (no-op for most).
  virtual void Flush() {}
  // Whether this run's changes stay in memory only (no lasting store could be had, or it was
  // lost while running): a tool that must keep its writes refuses to go on.
  virtual bool InMemoryOnly() const { return false; }
  // Every key with its value (what a recorded session starts from); false, with `out`
  // untouched, where the backend cannot list its keys.
  virtual bool ListContents(StoredValues& out) const {
    (void)out;
    return false;
  }
};

// The store the game uses; a MemoryStore until the program installs another.
class PreferenceStore {
 public:
  static KeyValueStore& Current();
  // Takes ownership; null restores a fresh MemoryStore.
  static void Install(std::unique_ptr<KeyValueStore> store);
  // The platform's store, never null: on the desktop the SQLite file at `filePath` (from
  // "--prefs PATH"), or prefs.sqlite in DataFolder::Resolve() when the path is empty; in the
  // browser localStorage (`filePath` unused). Falls back to memory, with a logged line.
  static std::unique_ptr<KeyValueStore> OpenForPlatform(std::string_view filePath = "");
  // Why `filePath` (from "--prefs PATH") can never hold the store, for a program that refuses
  // such a path before it starts ("is a folder, not a file"); empty when it can, and always
  // in the browser. See SqliteStore::CheckPath.
  static std::string ProblemWithFile(std::string_view filePath);
};

}  // namespace engine
