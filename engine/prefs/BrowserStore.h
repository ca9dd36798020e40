#pragma once
// KeyValueStore in the browser's localStorage (the web build's store; it builds everywhere so
// that it is tested natively over a stand-in BrowserStorage).
//
// A key K is stored as the item "salvo:K", so other pages' items and DeleteAll() stay apart;
// the kind travels in the stored text: "i:<decimal>", "f:<float, 9 digits>", "s:<text>".
// localStorage writes are synchronous and the browser keeps them, so a write that reached the
// storage stays.
//
// What the store never leaves silent:
//   - junk under the game's keys (an item without a kind tag, or whose number does not
//     parse): found at Open, each said once (a warning naming the key), its text copied to
//     "salvo-aside:K" (or "salvo-aside-<n>:K" when that is taken) and the item removed, so the
//     key reads as absent and the preference layer writes its default;
//   - a storage that refuses writes (at Open or later): said once, and from then on the run
//     plays on memory, starting from the values the storage held; writes then return true.
// Open() gives a MemoryStore, with a warning, where localStorage is missing or does not answer
// (node, private modes with storage off).
//
// Leaves out: keys or texts with NUL bytes (cut at the first NUL on the web), text that is not
// UTF-8, other tabs changing the items while the game runs.

#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/BrowserStorage.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"

namespace engine {

class BrowserStore final : public KeyValueStore {
 public:
  static constexpr const char* kKeyPrefix = "salvo:";
  static constexpr const char* kAsidePrefix = "salvo-aside";

#ifdef __EMSCRIPTEN__
  // Open(BrowserStorage::Page()).
  static std::unique_ptr<KeyValueStore> Open();
#endif
  // A BrowserStore over `storage` when it answers, else (also for null) a MemoryStore with a
  // warning. Sets junk aside and probes a write first (see above).
  static std::unique_ptr<KeyValueStore> Open(std::unique_ptr<BrowserStorage> storage);

  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool ListContents(StoredValues& out) const override;

  // Whether the storage refused a write and the run plays on memory.
  bool OnMemory() const { return memory_ != nullptr; }

 private:
  explicit BrowserStore(std::unique_ptr<BrowserStorage> storage);
  void SetJunkAside();
  void SetAside(const std::string& key, const std::string& text);
  bool CanWrite();
  void MoveToMemory();
  // The stored text of the key's item, when there is one.
  std::optional<std::string> Read(std::string_view key) const;
  // Writes the tagged text, or the value to memory once the storage refused; `toMemory`
  // makes the same write on a MemoryStore.
  template <class ToMemory>
  bool Write(std::string_view key, const std::string& text, ToMemory toMemory);

  std::unique_ptr<BrowserStorage> storage_;
  std::unique_ptr<MemoryStore> memory_;  // set once the storage refused a write
};

}  // namespace engine
