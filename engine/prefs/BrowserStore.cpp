// The browser store: the kind tags, junk set aside, the move to memory when the storage
// refuses writes (see BrowserStore.h).
#include "engine/prefs/BrowserStore.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace engine {

namespace {

// The name lacks the "salvo:" prefix, so a probe item that stays behind is never listed among the
// game's keys or taken for junk.
constexpr const char* kProbeName = "salvo-probe";
constexpr int kMaximumAsideNumber = 100;

using Value = std::variant<std::int32_t, float, std::string>;

std::string ItemName(std::string_view key) { return BrowserStore::kKeyPrefix + std::string(key); }

// The payload must be the whole rest of the text: a NUL inside or anything after the number
// makes it junk, and so does leading white space, which this store never writes.
bool StartsNumber(const char* payload) {
  // An empty payload gives the terminating NUL here and is refused. The letters i and n let "inf"
  // and "nan" through to the float parser; for an int, strtoll consumes nothing of them and the
  // end check in DecodeInt refuses them.
  char first = payload[0];
  return first == '-' || first == '.' || (first >= '0' && first <= '9') || first == 'i' || first == 'n';
}

std::optional<Value> DecodeInt(const std::string& text) {
  // Decode has already checked for two characters, so skipping the tag stays inside the text; for
  // "i:" the payload is just the terminator.
  const char* payload = text.c_str() + 2;
  if (!StartsNumber(payload)) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(payload, &end, 10);
  // Parsing in the wider type lets a value just outside 32 bits be refused instead of wrapped:
  // "i:2147483648" parses, then fails here. The end check below rejects "i:12x", where parsing
  // stops at the x.
  bool inRange = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
  if (errno != 0 || end != text.c_str() + text.size() || !inRange) return std::nullopt;
  return Value(static_cast<std::int32_t>(value));
}

// Out-of-range texts read as the infinity or the subnormal strtof gives, as they always have.
std::optional<Value> DecodeFloat(const std::string& text) {
  const char* payload = text.c_str() + 2;
  if (!StartsNumber(payload)) return std::nullopt;
  const char* end = nullptr;
  float value = NumberText::ParseFloat(payload, &end);
  if (end == payload || end != text.c_str() + text.size()) return std::nullopt;
  return Value(value);
}

// The value a stored text holds; nullopt for junk.
std::optional<Value> Decode(const std::string& text) {
  // Two characters are enough: "s:" is a valid empty string, while "i:" and "f:" go on to fail in
  // their number decoders.
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  switch (text[0]) {
    case 'i': return DecodeInt(text);
    case 'f': return DecodeFloat(text);
    case 's': return Value(text.substr(2));
    default: return std::nullopt;
  }
}

void Put(MemoryStore& memory, const std::string& key, const Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) memory.SetInt(key, *i);
  if (const auto* f = std::get_if<float>(&value)) memory.SetFloat(key, *f);
  if (const auto* s = std::get_if<std::string>(&value)) memory.SetString(key, *s);
}

// For key "gold", n = 1 gives "salvo-aside:gold" and n = 2 gives "salvo-aside-2:gold". Neither
// starts with "salvo:", so scans of the game's keys and DeleteAll pass over these copies.
std::string AsideName(const std::string& key, int n) {
  return std::string(BrowserStore::kAsidePrefix) + (n == 1 ? "" : "-" + std::to_string(n)) + ":" + key;
}

// Expects a name that carries the prefix, as those from NamesStartingWith(kKeyPrefix) do:
// "salvo:gold" gives "gold".
std::string KeyOf(const std::string& itemName) { return itemName.substr(std::string_view(BrowserStore::kKeyPrefix).size()); }

}  // namespace

BrowserStore::BrowserStore(std::unique_ptr<BrowserStorage> storage) : storage_(std::move(storage)) {}

std::unique_ptr<KeyValueStore> BrowserStore::Open(std::unique_ptr<BrowserStorage> storage) {
  if (!storage || !storage->IsReadable()) {
    Log::Warning("Browser storage unavailable, preferences kept in memory only");
    return std::make_unique<MemoryStore>();
  }
  std::unique_ptr<BrowserStore> store(new BrowserStore(std::move(storage)));
  // The move copies only values that decode, so junk never reaches memory. The junk scan after it
  // still works on the storage itself, and where the storage also refuses the copy it leaves the
  // item in place and warns.
  if (!store->CanWrite()) store->MoveToMemory();
  store->SetJunkAside();
  return store;
}

bool BrowserStore::CanWrite() {
  if (!storage_->Set(kProbeName, "1")) return false;
  storage_->Remove(kProbeName);
  return true;
}

void BrowserStore::SetJunkAside() {
  // The names come as a separate list, so SetAside can add and remove items during the loop.
  for (const std::string& name : storage_->NamesStartingWith(kKeyPrefix)) {
    std::optional<std::string> text = storage_->Get(name);
    if (text && !Decode(*text)) SetAside(KeyOf(name), *text);
  }
}

// The first aside name that is free or already holds this very text (a junk item that could
// not be removed last time is not copied twice).
void BrowserStore::SetAside(const std::string& key, const std::string& text) {
  std::string aside;
  for (int n = 1; n <= kMaximumAsideNumber && aside.empty(); ++n) {
    std::optional<std::string> held = storage_->Get(AsideName(key, n));
    if (!held || *held == text) aside = AsideName(key, n);
  }
  // The copy is written before the original is removed, so a refused write loses nothing. If all
  // the numbered names hold other texts, aside stays empty and the item is left where it is.
  if (!aside.empty() && storage_->Set(aside, text)) {
    storage_->Remove(ItemName(key));
    Log::Warning("Browser storage value of " + key + " is unreadable, kept aside as " + aside + "; the default is used");
    return;
  }
  Log::Warning("Browser storage value of " + key + " is unreadable and cannot be kept aside; the default is used");
}

bool BrowserStore::ListContents(StoredValues& out) const {
  if (memory_) return memory_->ListContents(out);
  StoredValues values;
  for (const std::string& name : storage_->NamesStartingWith(kKeyPrefix)) {
    std::optional<std::string> text = storage_->Get(name);
    // An item that has gone or does not decode is left out of the list, in line with HasKey.
    std::optional<Value> value = text ? Decode(*text) : std::nullopt;
    if (value) values.emplace(KeyOf(name), *value);
  }
  out = std::move(values);
  return true;
}

void BrowserStore::MoveToMemory() {
  // A second copy from the storage would overwrite what this run has since written to memory.
  if (memory_) return;
  auto memory = std::make_unique<MemoryStore>();
  for (const std::string& name : storage_->NamesStartingWith(kKeyPrefix)) {
    std::optional<std::string> text = storage_->Get(name);
    std::optional<Value> value = text ? Decode(*text) : std::nullopt;
    if (value) Put(*memory, KeyOf(name), *value);
  }
  memory_ = std::move(memory);
  Log::Warning("Browser storage refuses writes; this run's progress will not be saved");
}

std::optional<std::string> BrowserStore::Read(std::string_view key) const { return storage_->Get(ItemName(key)); }

template <class ToMemory>
bool BrowserStore::Write(std::string_view key, const std::string& text, ToMemory toMemory) {
  if (!memory_ && storage_->Set(ItemName(key), text)) return true;
  MoveToMemory();
  return toMemory(*memory_);
}

bool BrowserStore::HasKey(std::string_view key) const {
  if (memory_) return memory_->HasKey(key);
  std::optional<std::string> text = Read(key);
  // Junk counts as absent here, so this agrees with the getters, which give their fallback for it.
  return text && Decode(*text);
}

std::int32_t BrowserStore::GetInt(std::string_view key, std::int32_t fallback) const {
  if (memory_) return memory_->GetInt(key, fallback);
  std::optional<std::string> text = Read(key);
  std::optional<Value> value = text ? Decode(*text) : std::nullopt;
  // Kinds are not converted: reading "f:3" as an int gives the fallback, just as a missing or
  // undecodable item does.
  const auto* i = value ? std::get_if<std::int32_t>(&*value) : nullptr;
  return i ? *i : fallback;
}

float BrowserStore::GetFloat(std::string_view key, float fallback) const {
  if (memory_) return memory_->GetFloat(key, fallback);
  std::optional<std::string> text = Read(key);
  std::optional<Value> value = text ? Decode(*text) : std::nullopt;
  const auto* f = value ? std::get_if<float>(&*value) : nullptr;
  return f ? *f : fallback;
}

std::string BrowserStore::GetString(std::string_view key, std::string_view fallback) const {
  if (memory_) return memory_->GetString(key, fallback);
  std::optional<std::string> text = Read(key);
  std::optional<Value> value = text ? Decode(*text) : std::nullopt;
  const auto* s = value ? std::get_if<std::string>(&*value) : nullptr;
  return s ? *s : std::string(fallback);
}

bool BrowserStore::SetInt(std::string_view key, std::int32_t value) {
  return Write(key, "i:" + std::to_string(value), [&](MemoryStore& m) { return m.SetInt(key, value); });
}

bool BrowserStore::SetFloat(std::string_view key, float value) {
  // Nine significant digits are enough to tell any two finite floats apart, so the value reads
  // back unchanged.
  return Write(key, "f:" + NumberText::General(value, 9), [&](MemoryStore& m) { return m.SetFloat(key, value); });
}

bool BrowserStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, "s:" + std::string(value), [&](MemoryStore& m) { return m.SetString(key, value); });
}

void BrowserStore::DeleteKey(std::string_view key) {
  // On memory the deletion stops there, and the item in the storage remains.
  if (memory_) {
    memory_->DeleteKey(key);
    return;
  }
  storage_->Remove(ItemName(key));
}

void BrowserStore::DeleteAll() {
  if (memory_) {
    memory_->DeleteAll();
    return;
  }
  // Matching on "salvo:" with its colon spares the aside copies and items that are not the game's.
  for (const std::string& name : storage_->NamesStartingWith(kKeyPrefix)) storage_->Remove(name);
}

}  // namespace engine
