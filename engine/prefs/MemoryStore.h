#pragma once
// KeyValueStore held in memory only (tests, headless tools that must not touch the disk, and
// the fallback when no lasting store can be opened). Leaves out: anything outliving the program.

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool ListContents(StoredValues& out) const override {
    out = values_;
    return true;
  }
  bool InMemoryOnly() const override { return true; }

  using Value = StoredValue;
  // Every key with its value, in key order.
  const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

  // Number of accepted writes so far (tests check that unchanged values are not written).
  int WriteCount() const { return writes_; }

 private:
  std::map<std::string, Value, std::less<>> values_;
  int writes_ = 0;
};

}  // namespace engine
