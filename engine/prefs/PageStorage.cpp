// The page's localStorage behind BrowserStorage (web builds only). localStorage may be missing
// (node) or throw on any access (storage switched off, quota): every call guards.
#include <emscripten.h>

#include "engine/prefs/BrowserStorage.h"
#include "engine/prefs/BrowserStore.h"

namespace {

// The read is the real test, since a storage object can exist and still throw when used. Its
// result is ignored: an absent probe item still counts as an answer.
EM_JS(int, salvo_storage_readable, (), {
  try {
    if (typeof localStorage === 'undefined' || localStorage === null) return 0;
    localStorage.getItem('salvo-probe');
    return 1;
  } catch (e) {
    return 0;
  }
});

// The size in UTF-8 bytes without the terminator, which can exceed the JavaScript length: "é" is 1
// there and 2 here. An empty item gives 0, so -1 is left for an absent item or a failed read.
EM_JS(int, salvo_storage_length, (const char* key), {
  try {
    var value = localStorage.getItem(UTF8ToString(key));
    return value === null ? -1 : lengthBytesUTF8(value);
  } catch (e) {
    return -1;
  }
});

// `size` counts the terminating NUL; stringToUTF8 cuts the text to fit. When the item is absent or
// the read throws, `out` is left untouched.
EM_JS(void, salvo_storage_copy, (const char* key, char* out, int size), {
  try {
    var value = localStorage.getItem(UTF8ToString(key));
    if (value !== null) stringToUTF8(value, out, size);
  } catch (e) {
  }
});

// setItem throws when the quota is full or storage is off; the 0 is how the C++ side learns of the
// refusal, as no JavaScript exception leaves this function.
EM_JS(int, salvo_storage_set, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, salvo_storage_remove, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

// The matching names are kept on the module until they are fetched one by one, which needs no
// allocation on the JavaScript side.
EM_JS(int, salvo_storage_collect, (const char* prefix), {
  var start = UTF8ToString(prefix);
  var found = [];
  try {
    // Names are gathered in full before any is handed out, because removing an item may change the
    // numbering that key(i) uses. A caller can then remove items while going through the names.
    for (var i = 0; i < localStorage.length; i++) {
      var name = localStorage.key(i);
      if (name !== null && name.indexOf(start) === 0) found.push(name);
    }
  } catch (e) {
    // A failure midway drops the names found so far, so the count and the kept list still agree.
    found = [];
  }
  Module.salvoCollectedNames = found;
  return found.length;
});

// `index` must be below the count the latest collect returned; the next collect replaces the list.
EM_JS(int, salvo_storage_collected_length, (int index), {
  return lengthBytesUTF8(Module.salvoCollectedNames[index]);
});

EM_JS(void, salvo_storage_collected_copy, (int index, char* out, int size), {
  stringToUTF8(Module.salvoCollectedNames[index], out, size);
});

std::string Collected(int index) {
  int length = salvo_storage_collected_length(index);
  // One byte more than the name for the NUL that stringToUTF8 writes, trimmed again below:
  // "salvo:a" takes an 8-byte buffer and ends with length 7.
  std::string name(static_cast<std::size_t>(length) + 1, '\0');
  salvo_storage_collected_copy(index, name.data(), length + 1);
  name.resize(static_cast<std::size_t>(length));
  return name;
}

class PageStorage final : public engine::BrowserStorage {
 public:
  bool IsReadable() override { return salvo_storage_readable() == 1; }

  std::optional<std::string> Get(const std::string& name) override {
    int length = salvo_storage_length(name.c_str());
    // An absent item becomes nullopt, while a stored empty text (length 0) comes back as an empty
    // string.
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    salvo_storage_copy(name.c_str(), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
  }

  bool Set(const std::string& name, const std::string& text) override {
    return salvo_storage_set(name.c_str(), text.c_str()) == 1;
  }

  void Remove(const std::string& name) override { salvo_storage_remove(name.c_str()); }

  std::vector<std::string> NamesStartingWith(const std::string& prefix) override {
    // The list on the module is shared, so all names are copied out before returning and no other
    // collect can come in between.
    int count = salvo_storage_collect(prefix.c_str());
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(Collected(i));
    return names;
  }
};

}  // namespace

namespace engine {

std::unique_ptr<BrowserStorage> BrowserStorage::Page() { return std::make_unique<PageStorage>(); }

std::unique_ptr<KeyValueStore> BrowserStore::Open() { return Open(BrowserStorage::Page()); }

}  // namespace engine
