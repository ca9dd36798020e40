// What every KeyValueStore backend promises: values of each kind come back exactly, a key
// holds one kind at a time, deletes remove only what they name, keys are exact byte strings.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/BrowserStore.h"
#include "engine/prefs/MemoryStore.h"
#include "tests/engine/prefs/BrowserStorageShim.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

#ifndef __EMSCRIPTEN__
#include "engine/prefs/SqliteStore.h"
#endif

using namespace engine;

namespace {

// Each backend struct gives the fixture a Make() that returns a ready store. Whatever the store
// stands on, such as a folder or a storage shim, is a member of the struct, so it lives as long as
// the fixture.
struct MemoryBackend {
  std::unique_ptr<KeyValueStore> Make() { return std::make_unique<MemoryStore>(); }
};

struct BrowserBackend {
  salvo_test::BrowserStorageShim storage;
  std::unique_ptr<KeyValueStore> Make() {
    // Open hands back the general KeyValueStore type, so the cast proves that a BrowserStore came
    // back. A store of another kind could pass the whole suite without the browser code being run.
    auto store = BrowserStore::Open(storage.Storage());
    EXPECT_NE(dynamic_cast<BrowserStore*>(store.get()), nullptr) << "the localStorage stand-in was not found";
    return store;
  }
};

#ifdef __EMSCRIPTEN__
using Backends = ::testing::Types<MemoryBackend, BrowserBackend>;
#else
// TryOpen is used here and not Open, which can answer with a MemoryStore. A file that cannot be
// opened then ends in null and stops at SetUp's check.
struct SqliteBackend {
  salvo_test::TempFolder folder;
  std::unique_ptr<KeyValueStore> Make() { return SqliteStore::TryOpen(folder.File("prefs.sqlite")); }
};
using Backends = ::testing::Types<MemoryBackend, SqliteBackend, BrowserBackend>;
#endif

template <class Backend>
class KeyValueStoreTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    salvo_test::EngineTest::SetUp();
    store = backend.Make();
    ASSERT_NE(store, nullptr);
  }
  // Declared before the store, so it is destroyed after it: the store closes while its folder or
  // shim still exists.
  Backend backend;
  std::unique_ptr<KeyValueStore> store;
};
TYPED_TEST_SUITE(KeyValueStoreTest, Backends);

// Used both as a key and as a value. Its quote would end an SQL literal if a backend pasted text
// into a statement instead of binding it.
const std::string kSqlLike = "x'); DROP TABLE prefs; --";

// All keys are written before the first is read, so two keys that fell together would show. The
// fallbacks 99, 2.5 and "none" match no stored value, so getting one back means the read found
// nothing of that kind. The empty string is a key like the others.
TYPED_TEST(KeyValueStoreTest, IntegersComeBackExactlyAndReadAsNothingElse) {
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"CUR_LVL", 1}, {"zero", 0}, {"negative", -1},
      {"lowest", std::numeric_limits<std::int32_t>::min()}, {"highest", std::numeric_limits<std::int32_t>::max()},
      {kSqlLike, 42}, {"", 7}};
  for (const auto& [key, value] : cases) ASSERT_TRUE(this->store->SetInt(key, value)) << key;
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(this->store->HasKey(key)) << key;
    EXPECT_EQ(this->store->GetInt(key, 99), value) << key;
    EXPECT_EQ(this->store->GetFloat(key, 2.5f), 2.5f) << key;
    EXPECT_EQ(this->store->GetString(key, "none"), "none") << key;
  }
}

// The comparison is exact, with no tolerance: 1/3 would show a value rounded through short decimal
// text, and denorm_min one flushed to zero.
TYPED_TEST(KeyValueStoreTest, FloatsComeBackExactly) {
  const std::vector<std::pair<std::string, float>> cases = {
      {"third", 1.0f / 3.0f}, {"negative", -3.25e38f}, {"tiny", std::numeric_limits<float>::denorm_min()},
      {"infinite", -std::numeric_limits<float>::infinity()}, {"zero", 0.0f}};
  for (const auto& [key, value] : cases) ASSERT_TRUE(this->store->SetFloat(key, value)) << key;
  for (const auto& [key, value] : cases) {
    EXPECT_EQ(this->store->GetFloat(key, 9.0f), value) << key;
    EXPECT_EQ(this->store->GetInt(key, 5), 5) << key;
  }
  // NaN is unequal to itself, so it cannot go through the table's EXPECT_EQ and is checked with
  // isnan.
  ASSERT_TRUE(this->store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(std::isnan(this->store->GetFloat("nan", 1.0f)));
}

// An empty value must still count as present, hence HasKey beside GetString. The pair "i:5" and
// "s:looks like a tag" would trip a backend that marks kinds with a prefix and mistakes the
// caller's text for its own mark.
TYPED_TEST(KeyValueStoreTest, StringsComeBackExactly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"PLAYER_SHIPS", "ship_1_1;ship_2_1"}, {"empty", ""}, {"sea", "Морской бой \xE2\x9A\x93"},
      {"quotes", kSqlLike}, {kSqlLike, "value"}, {"long", std::string(100000, 'w')},
      {"i:5", "s:looks like a tag"}};
  for (const auto& [key, value] : cases) ASSERT_TRUE(this->store->SetString(key, value)) << key;
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(this->store->HasKey(key)) << key;
    EXPECT_EQ(this->store->GetString(key, "fallback"), value) << key;
    EXPECT_EQ(this->store->GetInt(key, -4), -4) << key;
  }
}

// After each write the key is read as the kind it had before, with a fallback: once "yes" replaces
// 1, GetInt gives -1. An old value left beside the new one would come back instead.
TYPED_TEST(KeyValueStoreTest, WritingAnotherKindReplacesTheValue) {
  ASSERT_TRUE(this->store->SetInt("TUT_PASS", 1));
  ASSERT_TRUE(this->store->SetString("TUT_PASS", "yes"));
  EXPECT_EQ(this->store->GetInt("TUT_PASS", -1), -1);
  EXPECT_EQ(this->store->GetString("TUT_PASS"), "yes");
  ASSERT_TRUE(this->store->SetFloat("TUT_PASS", 0.5f));
  EXPECT_EQ(this->store->GetString("TUT_PASS", "gone"), "gone");
  EXPECT_EQ(this->store->GetFloat("TUT_PASS"), 0.5f);
  ASSERT_TRUE(this->store->SetInt("TUT_PASS", -1));
  EXPECT_EQ(this->store->GetFloat("TUT_PASS", 8.0f), 8.0f);
  EXPECT_EQ(this->store->GetInt("TUT_PASS"), -1);
}

// CURRENCY and Currency are two keys, and deleting the first must leave 3 under the second.
// Deleting a key that was never written does nothing, and the store still takes writes after
// DeleteAll.
TYPED_TEST(KeyValueStoreTest, DeletesRemoveOnlyWhatTheyName) {
  ASSERT_TRUE(this->store->SetInt("CURRENCY", 250));
  ASSERT_TRUE(this->store->SetInt("Currency", 3));
  ASSERT_TRUE(this->store->SetString("PLAYER_SHIPS", "a;b"));
  EXPECT_EQ(this->store->GetInt("CURRENCY"), 250);
  EXPECT_EQ(this->store->GetInt("Currency"), 3);
  EXPECT_FALSE(this->store->HasKey("currency"));

  this->store->DeleteKey("CURRENCY");
  this->store->DeleteKey("never written");
  EXPECT_FALSE(this->store->HasKey("CURRENCY"));
  EXPECT_EQ(this->store->GetInt("CURRENCY", 11), 11);
  EXPECT_EQ(this->store->GetInt("Currency"), 3);

  this->store->DeleteAll();
  EXPECT_FALSE(this->store->HasKey("Currency"));
  EXPECT_FALSE(this->store->HasKey("PLAYER_SHIPS"));
  ASSERT_TRUE(this->store->SetInt("CURRENCY", 1));
  EXPECT_EQ(this->store->GetInt("CURRENCY"), 1);
}

}  // namespace
