#include "engine/assets/JsonValue.h"

#include <algorithm>
#include <numeric>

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
  auto index = at - keys_.begin();
  if (at != keys_.end() && *at == key) {
    items_[static_cast<std::size_t>(index)] = std::move(value);
  } else {
    keys_.insert(at, std::string(key));
    items_.insert(items_.begin() + index, std::move(value));
  }
  return *this;
}

void JsonValue::SortMembers() {
  std::vector<std::size_t> order(keys_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return keys_[a] < keys_[b]; });
  std::vector<std::string> keys;
  std::vector<JsonValue> items;
  keys.reserve(order.size());
  items.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Equal keys stay in the order given: only the last of a run is kept.
    if (i + 1 < order.size() && keys_[order[i]] == keys_[order[i + 1]]) continue;
    keys.push_back(std::move(keys_[order[i]]));
    items.push_back(std::move(items_[order[i]]));
  }
  keys_ = std::move(keys);
  items_ = std::move(items);
}

}  // namespace engine
