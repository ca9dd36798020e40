// The browser store: where localStorage is missing it falls back to memory and says so; where
// it exists, the game's items carry the "salvo:" prefix and a kind tag, and other items are
// left alone.
#include <emscripten.h>

#include <string>

#include "engine/prefs/BrowserStore.h"
#include "engine/prefs/MemoryStore.h"
#include "tests/engine/prefs/BrowserStorageShim.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using BrowserStoreTest = salvo_test::EngineTest;

// The raw localStorage item, or "<none>".
std::string RawItem(const char* name) {
  int length = EM_ASM_INT(
      {
        var value = globalThis.localStorage.getItem(UTF8ToString($0));
        return value === null ? -1 : lengthBytesUTF8(value);
      },
      name);
  if (length < 0) return "<none>";
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  EM_ASM({ stringToUTF8(globalThis.localStorage.getItem(UTF8ToString($0)), $1, $2); }, name, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

TEST_F(BrowserStoreTest, WithoutLocalStorageFallsBackToMemoryWithAWarning) {
  ASSERT_FALSE(BrowserStore::IsAvailable());
  auto store = PreferenceStore::OpenForPlatform();
  auto* memory = dynamic_cast<MemoryStore*>(store.get());
  ASSERT_NE(memory, nullptr);
  EXPECT_TRUE(memory->SetInt("CURRENCY", 3));
  EXPECT_EQ(memory->GetInt("CURRENCY"), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Browser storage unavailable, preferences kept in memory only"), 1);
}

TEST_F(BrowserStoreTest, ItemsArePrefixedTaggedAndOnlyTheGamesAreDeleted) {
  salvo_test::BrowserStorageShim storage;
  auto store = BrowserStore::Open();
  ASSERT_NE(dynamic_cast<BrowserStore*>(store.get()), nullptr);
  ASSERT_TRUE(store->SetInt("CUR_LVL", -12));
  ASSERT_TRUE(store->SetFloat("volume", 0.5f));
  ASSERT_TRUE(store->SetString("PLAYER_SHIPS", "a;b"));
  EXPECT_EQ(RawItem("salvo:CUR_LVL"), "i:-12");
  EXPECT_EQ(RawItem("salvo:volume"), "f:0.5");
  EXPECT_EQ(RawItem("salvo:PLAYER_SHIPS"), "s:a;b");
  EXPECT_EQ(RawItem("CUR_LVL"), "<none>");

  EM_ASM({ globalThis.localStorage.setItem('salvo:untagged', '17'); });
  EXPECT_TRUE(store->HasKey("untagged"));
  EXPECT_EQ(store->GetInt("untagged", -1), -1);
  EXPECT_EQ(store->GetString("untagged", "none"), "none");

  store->DeleteAll();
  EXPECT_EQ(RawItem("salvo:CUR_LVL"), "<none>");
  EXPECT_EQ(RawItem("salvo:untagged"), "<none>");
  EXPECT_EQ(RawItem("other-page"), "kept");
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

}  // namespace
