#pragma once
// KeyValueStore in the browser's localStorage (web builds only).
//
// A key K is stored as the localStorage item "salvo:K", so other pages' items and DeleteAll()
// stay apart; the kind travels in the stored text: "i:<decimal>", "f:<float, 9 digits>",
// "s:<text>". Items without such a prefix read as absent values of every kind. localStorage
// writes are synchronous and the browser keeps them, so a write that returned true stays.
//
// Open() gives a MemoryStore, with a warning, where localStorage is missing or refuses access
// (node, private modes with storage off).
// Leaves out: keys or texts with NUL bytes (cut at the first NUL), text that is not UTF-8,
// the browser's quota (a refused write returns false), other tabs changing the items.

#include <memory>
#include <string>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

class BrowserStore final : public KeyValueStore {
 public:
  static constexpr const char* kKeyPrefix = "salvo:";

  // A BrowserStore when localStorage works here, else a MemoryStore (warning logged).
  static std::unique_ptr<KeyValueStore> Open();
  static bool IsAvailable();

  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 private:
  // The stored text of the item, or false when there is none.
  static bool Read(std::string_view key, std::string* text);
  static bool Write(std::string_view key, const std::string& text);
};

}  // namespace engine
