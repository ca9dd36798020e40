// The localStorage store: guarded calls into the page and the kind tags (see BrowserStore.h).
#include "engine/prefs/BrowserStore.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryStore.h"

namespace {

// localStorage may be missing (node) or throw on access (storage disabled): every call guards.
EM_JS(int, salvo_storage_available, (), {
  try {
    if (typeof localStorage === 'undefined' || localStorage === null) return 0;
    localStorage.setItem('salvo:.probe', '1');
    localStorage.removeItem('salvo:.probe');
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, salvo_storage_length, (const char* key), {
  try {
    var value = localStorage.getItem(UTF8ToString(key));
    return value === null ? -1 : lengthBytesUTF8(value);
  } catch (e) {
    return -1;
  }
});

EM_JS(void, salvo_storage_copy, (const char* key, char* out, int size), {
  try {
    var value = localStorage.getItem(UTF8ToString(key));
    if (value !== null) stringToUTF8(value, out, size);
  } catch (e) {
  }
});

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

EM_JS(void, salvo_storage_remove_prefixed, (const char* prefix), {
  try {
    var start = UTF8ToString(prefix);
    var doomed = [];
    for (var i = 0; i < localStorage.length; i++) {
      var name = localStorage.key(i);
      if (name !== null && name.indexOf(start) === 0) doomed.push(name);
    }
    doomed.forEach(function(name) { localStorage.removeItem(name); });
  } catch (e) {
  }
});

std::string ItemName(std::string_view key) { return engine::BrowserStore::kKeyPrefix + std::string(key); }

// The payload after a two-letter kind tag ("i:", "f:", "s:"), or null when the tag differs.
const char* Payload(const std::string& text, char kind) {
  if (text.size() < 2 || text[0] != kind || text[1] != ':') return nullptr;
  return text.c_str() + 2;
}

}  // namespace

namespace engine {

bool BrowserStore::IsAvailable() { return salvo_storage_available() == 1; }

std::unique_ptr<KeyValueStore> BrowserStore::Open() {
  if (IsAvailable()) return std::make_unique<BrowserStore>();
  Log::Warning("Browser storage unavailable, preferences kept in memory only");
  return std::make_unique<MemoryStore>();
}

bool BrowserStore::Read(std::string_view key, std::string* text) {
  std::string name = ItemName(key);
  int length = salvo_storage_length(name.c_str());
  if (length < 0) return false;
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  salvo_storage_copy(name.c_str(), buffer.data(), length + 1);
  buffer.resize(static_cast<std::size_t>(length));
  *text = std::move(buffer);
  return true;
}

bool BrowserStore::Write(std::string_view key, const std::string& text) {
  return salvo_storage_set(ItemName(key).c_str(), text.c_str()) == 1;
}

bool BrowserStore::HasKey(std::string_view key) const {
  std::string text;
  return Read(key, &text);
}

std::int32_t BrowserStore::GetInt(std::string_view key, std::int32_t fallback) const {
  std::string text;
  const char* payload = Read(key, &text) ? Payload(text, 'i') : nullptr;
  if (payload == nullptr) return fallback;
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(payload, &end, 10);
  bool inRange = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
  if (errno != 0 || end == payload || *end != '\0' || !inRange) return fallback;
  return static_cast<std::int32_t>(value);
}

float BrowserStore::GetFloat(std::string_view key, float fallback) const {
  std::string text;
  const char* payload = Read(key, &text) ? Payload(text, 'f') : nullptr;
  if (payload == nullptr) return fallback;
  char* end = nullptr;
  float value = std::strtof(payload, &end);
  if (end == payload || *end != '\0') return fallback;
  return value;
}

std::string BrowserStore::GetString(std::string_view key, std::string_view fallback) const {
  std::string text;
  const char* payload = Read(key, &text) ? Payload(text, 's') : nullptr;
  return payload ? text.substr(2) : std::string(fallback);
}

bool BrowserStore::SetInt(std::string_view key, std::int32_t value) {
  return Write(key, "i:" + std::to_string(value));
}

bool BrowserStore::SetFloat(std::string_view key, float value) {
  char text[48];
  std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(value));
  return Write(key, text);
}

bool BrowserStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, "s:" + std::string(value));
}

void BrowserStore::DeleteKey(std::string_view key) { salvo_storage_remove(ItemName(key).c_str()); }

void BrowserStore::DeleteAll() { salvo_storage_remove_prefixed(kKeyPrefix); }

}  // namespace engine
