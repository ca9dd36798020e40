#include "engine/assets/JsonValue.h"

#include <algorithm>

namespace engine {

JsonValue JsonValue::Array() {
  JsonValue v;
  v.kind_ = Kind::Array;
  return v;
}

JsonValue JsonValue::Object() {
  JsonValue v;
  v.kind_ = Kind::Object;
  return v;
}

// The children are taken out level by level into one list, so that no destructor below this
// one has children left to destroy: the depth of the value never reaches the call stack.
JsonValue::~JsonValue() {
  if (items_.empty()) return;
  std::vector<JsonValue> pending = std::move(items_);
  while (!pending.empty()) {
    JsonValue last = std::move(pending.back());
    pending.pop_back();
    for (JsonValue& child : last.items_) pending.push_back(std::move(child));
    last.items_.clear();
  }
}

double JsonValue::Number() const {
  if (kind_ == Kind::Integer) return static_cast<double>(scalar_.integer);
  return kind_ == Kind::Real ? scalar_.real : 0.0;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, [](const std::string& k, std::string_view wanted) {
    return std::string_view(k) < wanted;
  });
  if (at == keys_.end() || *at != key) return nullptr;
  return &items_[static_cast<std::size_t>(at - keys_.begin())];
}

JsonValue& JsonValue::Push(JsonValue value) & {
  if (kind_ == Kind::Null) kind_ = Kind::Array;
  items_.push_back(std::move(value));
  return *this;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) & {
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, [](const std::string& k, std::string_view wanted) {
    return std::string_view(k) < wanted;
  });
  auto index = static_cast<std::size_t>(at - keys_.begin());
  if (at != keys_.end() && *at == key) {
    items_[index] = std::move(value);
    return *this;
  }
  keys_.emplace_back(key);
  items_.push_back(std::move(value));
  for (std::size_t i = keys_.size() - 1; i > index; --i) {
    keys_[i].swap(keys_[i - 1]);
    std::swap(items_[i], items_[i - 1]);
  }
  return *this;
}

// A merge sort of the member indices: a key taken from the right run only when it is less,
// so equal keys stay in the order given and the last of each run is the last one given.
std::optional<std::string> JsonValue::SortMembers() {
  const std::size_t n = keys_.size();
  std::vector<std::size_t> order(n);
  std::vector<std::size_t> merged(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t low = 0; low < n; low += 2 * width) {
      std::size_t middle = std::min(low + width, n);
      std::size_t high = std::min(low + 2 * width, n);
      std::size_t left = low, right = middle, out = low;
      while (left < middle && right < high) {
        merged[out++] = keys_[order[right]] < keys_[order[left]] ? order[right++] : order[left++];
      }
      while (left < middle) merged[out++] = order[left++];
      while (right < high) merged[out++] = order[right++];
    }
    order.swap(merged);
  }
  std::vector<std::string> keys;
  std::vector<JsonValue> items;
  keys.reserve(n);
  items.reserve(n);
  std::optional<std::string> duplicate;
  for (std::size_t i = 0; i < n; ++i) {
    if (i + 1 < n && keys_[order[i]] == keys_[order[i + 1]]) {
      if (!duplicate) duplicate = keys_[order[i]];
      continue;
    }
    keys.push_back(std::move(keys_[order[i]]));
    items.push_back(std::move(items_[order[i]]));
  }
  keys_ = std::move(keys);
  items_ = std::move(items);
  return duplicate;
}

}  // namespace engine
