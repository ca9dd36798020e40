// The texts stored values are kept as, whatever a damaged or edited store holds: vectors and
// quaternions ("x_y_z"), date-times (the decimal binary form), float and integer texts, and the
// browser store's tagged items ("i:", "f:", "s:"). Reading never crashes, and a value that
// reads is written back to a text that reads as the very same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/prefs/BrowserStore.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/prefs/DateTime.h"
#include "framework/prefs/PrefsDateTime.h"
#include "framework/prefs/PrefsQuaternion.h"
#include "framework/prefs/PrefsText.h"
#include "framework/prefs/PrefsVector3.h"
#include "fuzz/FuzzSupport.h"
#include "tests/engine/prefs/BrowserStorageShim.h"

using salvo_fuzz::Check;
using namespace Zarn::HandyPrefs;

namespace {

// The same float, NaN counting as one value whatever its payload.
bool Same(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void StoreText(const std::string& text) {
  auto store = std::make_unique<engine::MemoryStore>();
  store->SetString("value", text);
  engine::PreferenceStore::Install(std::move(store));
}

void FloatText(const std::string& text) {
  float value = 0;
  if (!PrefsText::ParseFloat(text, value)) return;
  float back = 0;
  Check(PrefsText::ParseFloat(PrefsText::FormatFloat(value), back) && Same(back, value), "a float text round-trips");
}

void ComponentsText(const std::string& text, int count) {
  float parts[4] = {};
  if (!PrefsText::SplitComponents(text, parts, count)) return;
  float back[4] = {};
  Check(PrefsText::SplitComponents(PrefsText::JoinComponents(parts, count), back, count), "joined parts split again");
  for (int i = 0; i < count; ++i) Check(Same(back[i], parts[i]), "every part round-trips");
}

void StoredVectors(const std::string& text) {
  StoreText(text);
  auto vector = PrefsVector3::CreatePrivate("value");
  engine::Vector3 v = vector->Value();
  PrefsText::ToText(v);
  auto rotation = PrefsQuaternion::CreatePrivate("value");
  PrefsText::ToText(rotation->Value());
  vector->Save();
  auto reread = PrefsVector3::CreatePrivate("value");
  engine::Vector3 back = reread->Value();
  Check(Same(back.x, v.x) && Same(back.y, v.y) && Same(back.z, v.z), "a saved vector reads back");
}

void StoredDate(const std::string& text) {
  std::int64_t binary = 0;
  DateTime date;
  if (PrefsText::ParseInt64(text, binary) && DateTime::FromBinary(binary, date)) {
    Check(date.ToBinary() == binary, "a date's binary form round-trips");
    Check(date.ToText().size() >= 27, "a date's text is whole");
    date.ToSystemClock();
  }
  StoreText(text);
  PrefsText::ToText(PrefsDateTime::CreatePrivate("value")->Value());
}

// Exactly one kind reads back from an item that holds a value, and what reads is written back
// as the same value.
void BrowserItem(const std::string& text) {
  salvo_test::BrowserStorageShim storage;
  storage.SetItem("salvo:value", text);
  auto store = engine::BrowserStore::Open(storage.Storage());
  bool isInt = store->GetInt("value", 1) == store->GetInt("value", 2);
  bool isFloat = store->GetFloat("value", 1.0f) == store->GetFloat("value", 2.0f) ||
                 std::isnan(store->GetFloat("value", 1.0f));
  bool isText = store->GetString("value", "a") == store->GetString("value", "b");
  Check(store->HasKey("value") == (isInt || isFloat || isText), "an item is there exactly when it reads");
  Check(isInt + isFloat + isText <= 1, "an item holds one kind");
  Check(store->HasKey("value") || storage.Item("salvo-aside:value") == text, "junk is kept aside");
  if (isFloat) {
    float value = store->GetFloat("value");
    store->SetFloat("value", value);
    Check(Same(store->GetFloat("value"), value), "a float item round-trips");
  }
  if (isInt) {
    std::int32_t value = store->GetInt("value");
    store->SetInt("value", value);
    Check(store->GetInt("value", value ^ 1) == value, "an integer item round-trips");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  salvo_fuzz::SilenceLog();
  return 0;
}

// The first byte picks the text form, the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text = salvo_fuzz::Text(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0: FloatText(text); break;
    case 1: ComponentsText(text, 3); break;
    case 2: ComponentsText(text, 4); break;
    case 3: StoredVectors(text); break;
    case 4: StoredDate(text); break;
    default: BrowserItem(text); break;
  }
  engine::PreferenceStore::Install(nullptr);
  return 0;
}
