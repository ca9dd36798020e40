#pragma once
// ObservedStore: a preference store that passes every call to the store it owns and tells a
// watcher of each write that store accepted, with the value written (a deleted key: none).
// The framework's values write only when they change, so the watcher sees each change of a
// stored value once. The auto-player's trace wraps the run's store in one.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Function.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"

namespace salvo {

class ObservedStore final : public engine::KeyValueStore {
 public:
  using Watcher = engine::Function<void(std::string_view key, const std::optional<engine::MemoryStore::Value>& value)>;

  ObservedStore(std::unique_ptr<engine::KeyValueStore> inner, Watcher watcher);

  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override { return inner_->GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return inner_->GetFloat(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner_->GetString(key, fallback);
  }
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { inner_->DeleteAll(); }
  void Flush() override { inner_->Flush(); }
  bool InMemoryOnly() const override { return inner_->InMemoryOnly(); }
  bool ListContents(engine::StoredValues& out) const override { return inner_->ListContents(out); }

 private:
  bool Tell(bool accepted, std::string_view key, engine::MemoryStore::Value value);

  std::unique_ptr<engine::KeyValueStore> inner_;
  Watcher watcher_;
};

}  // namespace salvo
