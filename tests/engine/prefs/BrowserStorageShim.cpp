// The localStorage stand-in (see BrowserStorageShim.h): a map natively, a JavaScript object
// with the same methods on the web.
#include "tests/engine/prefs/BrowserStorageShim.h"

#include <map>
#include <optional>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace salvo_test {

#ifdef __EMSCRIPTEN__

namespace {

// Each install starts from a new Map and clears the refusal flag, so nothing carries over from an
// earlier shim. The Map is reachable only through the functions of this object.
EM_JS(void, salvo_test_install_storage, (), {
  var items = new Map();
  globalThis.salvoRefuseWrites = false;
  globalThis.localStorage = {
    getItem : function(k) { return items.has(k) ? items.get(k) : null; },
    setItem : function(k, v) {
      // Thrown before the Map is touched, so a refused write leaves the old value in place.
      if (globalThis.salvoRefuseWrites) throw new Error('QuotaExceededError');
      // Converted because localStorage holds only strings.
      items.set(k, String(v));
    },
    removeItem : function(k) { items.delete(k); },
    key : function(i) {
      // A Map keeps the order of insertion, so removing an item shifts the index of those after
      // it. An index past the end gives null.
      var all = Array.from(items.keys());
      return i < all.length ? all[i] : null;
    },
    get length() { return items.size; }
  };
  items.set('other-page', 'kept');
});

EM_JS(void, salvo_test_remove_storage, (), { delete globalThis.localStorage; });

// Gives -1 for a missing item, to tell it from an empty one of length 0. The length is in UTF-8
// bytes, which is what the copy below needs, not in JavaScript characters.
EM_JS(int, salvo_test_item_length, (const char* name), {
  var value = globalThis.localStorage.getItem(UTF8ToString(name));
  return value === null ? -1 : lengthBytesUTF8(value);
});

// The item must exist, so the length is asked for first. The size includes the closing zero that
// stringToUTF8 writes.
EM_JS(void, salvo_test_item_copy, (const char* name, char* out, int size), {
  stringToUTF8(globalThis.localStorage.getItem(UTF8ToString(name)), out, size);
});

// Lifts the refusal for this one write and then restores it, so a test can plant items while the
// store's own writes are refused.
EM_JS(void, salvo_test_set_item, (const char* name, const char* text), {
  var refuse = globalThis.salvoRefuseWrites;
  globalThis.salvoRefuseWrites = false;
  globalThis.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
  globalThis.salvoRefuseWrites = refuse;
});

EM_JS(int, salvo_test_item_count, (), { return globalThis.localStorage.length; });

EM_JS(void, salvo_test_refuse_writes, (int refuse), { globalThis.salvoRefuseWrites = refuse !== 0; });

}  // namespace

// Empty on the web, where the items live in JavaScript and items_ stays null.
struct BrowserStorageShim::Items {};

BrowserStorageShim::BrowserStorageShim() { salvo_test_install_storage(); }
BrowserStorageShim::~BrowserStorageShim() { salvo_test_remove_storage(); }

std::unique_ptr<engine::BrowserStorage> BrowserStorageShim::Storage() { return engine::BrowserStorage::Page(); }

std::string BrowserStorageShim::Item(const std::string& name) const {
  int length = salvo_test_item_length(name.c_str());
  if (length < 0) return "<none>";
  // One byte more for the closing zero, which the resize drops again: "i:250" is copied into 6
  // bytes and cut back to 5.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  salvo_test_item_copy(name.c_str(), text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void BrowserStorageShim::SetItem(const std::string& name, const std::string& text) {
  salvo_test_set_item(name.c_str(), text.c_str());
}

int BrowserStorageShim::ItemCount() const { return salvo_test_item_count(); }

void BrowserStorageShim::RefuseWrites(bool refuse) { salvo_test_refuse_writes(refuse ? 1 : 0); }

#else

// Shared by the shim and the storages it hands out, so a change of refuseWrites also reaches a
// storage that a store already holds.
struct BrowserStorageShim::Items {
  std::map<std::string, std::string> values;
  bool refuseWrites = false;
};

namespace {

class MapStorage final : public engine::BrowserStorage {
 public:
  explicit MapStorage(std::shared_ptr<BrowserStorageShim::Items> items) : items_(std::move(items)) {}

  bool IsReadable() override { return true; }
  std::optional<std::string> Get(const std::string& name) override {
    auto it = items_->values.find(name);
    return it == items_->values.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool Set(const std::string& name, const std::string& text) override {
    // Refuses before storing, so the old value stays, as with the throw on the web.
    if (items_->refuseWrites) return false;
    items_->values[name] = text;
    return true;
  }
  // Not subject to refuseWrites, just as removeItem on the web does not throw.
  void Remove(const std::string& name) override { items_->values.erase(name); }
  std::vector<std::string> NamesStartingWith(const std::string& prefix) override {
    std::vector<std::string> names;
    for (const auto& [name, text] : items_->values) {
      // Compares at most the prefix's length, so a name shorter than the prefix does not match.
      if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    return names;
  }

 private:
  std::shared_ptr<BrowserStorageShim::Items> items_;
};

}  // namespace

BrowserStorageShim::BrowserStorageShim() : items_(std::make_shared<Items>()) { items_->values["other-page"] = "kept"; }
BrowserStorageShim::~BrowserStorageShim() = default;

// Each call gives a new storage over the same items, so a store opened later finds what an earlier
// one wrote.
std::unique_ptr<engine::BrowserStorage> BrowserStorageShim::Storage() { return std::make_unique<MapStorage>(items_); }

std::string BrowserStorageShim::Item(const std::string& name) const {
  auto it = items_->values.find(name);
  return it == items_->values.end() ? "<none>" : it->second;
}

// Writes to the map directly, past refuseWrites.
void BrowserStorageShim::SetItem(const std::string& name, const std::string& text) { items_->values[name] = text; }

int BrowserStorageShim::ItemCount() const { return static_cast<int>(items_->values.size()); }

void BrowserStorageShim::RefuseWrites(bool refuse) { items_->refuseWrites = refuse; }

#endif

}  // namespace salvo_test
