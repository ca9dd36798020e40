/*
 * Keeps preferences in one ordered map from key to a variant, whose active alternative is the
 * value's kind. Setters replace the whole variant and count the write; getters look the key up and
 * give the fallback when it is absent or holds another kind. Nothing here fails by return value:
 * the setters return true.
 */
#include "engine/prefs/MemoryStore.h"

namespace engine {

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t MemoryStore::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // get_if gives null for another kind, where std::get would throw: an int 3 read as a float
  // yields the fallback, not 3.0.
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float MemoryStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

bool MemoryStore::SetInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), Value(value));
  // Counts every call, even one that stores the value already there; deletes leave the count
  // alone.
  ++writes_;
  return true;
}

bool MemoryStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), Value(value));
  ++writes_;
  return true;
}

bool MemoryStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  ++writes_;
  return true;
}

void MemoryStore::DeleteKey(std::string_view key) {
  // The map's transparent comparison lets find take the view without building a string; erasing by
  // iterator keeps that.
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() { values_.clear(); }

}  // namespace engine
