/*
 * Forwards writes to the owned store, which must not be null, and reports accepted ones through
 * Tell. The inner write is an argument of Tell, so it is done before the watcher hears of it.
 */
#include "app/ObservedStore.h"

namespace salvo {

ObservedStore::ObservedStore(std::unique_ptr<engine::KeyValueStore> inner, Watcher watcher)
    : inner_(std::move(inner)), watcher_(std::move(watcher)) {}

bool ObservedStore::Tell(bool accepted, std::string_view key, engine::MemoryStore::Value value) {
  if (accepted && watcher_) watcher_(key, std::move(value));
  return accepted;
}

bool ObservedStore::SetInt(std::string_view key, std::int32_t value) { return Tell(inner_->SetInt(key, value), key, value); }

bool ObservedStore::SetFloat(std::string_view key, float value) {
  return Tell(inner_->SetFloat(key, value), key, value);
}

bool ObservedStore::SetString(std::string_view key, std::string_view value) {
  return Tell(inner_->SetString(key, value), key, std::string(value));
}

void ObservedStore::DeleteKey(std::string_view key) {
  // Asked before the deletion, since afterwards the answer is lost; deleting an absent key tells
  // the watcher nothing.
  bool had = inner_->HasKey(key);
  inner_->DeleteKey(key);
  if (had && watcher_) watcher_(key, std::nullopt);
}

}  // namespace salvo
