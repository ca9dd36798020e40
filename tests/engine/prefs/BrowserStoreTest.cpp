// The browser store over a stand-in localStorage (natively a map, on the web the page's own
// calls): the game's items carry the "salvo:" prefix and a kind tag; junk under the game's
// keys is said once, kept aside and read as absent; a storage that refuses writes is said
// once and the run goes on in memory; without storage the store is memory from the start.
#include <string>

#include "engine/prefs/BrowserStore.h"
#include "engine/prefs/MemoryStore.h"
#include "tests/engine/prefs/BrowserStorageShim.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using BrowserStoreTest = salvo_test::EngineTest;

// Compared with the log word for word, so it has to change together with the store's message.
constexpr const char* kRefusedText = "Browser storage refuses writes; this run's progress will not be saved";

// Gives null when Open returned another kind of store, such as the MemoryStore it falls back to.
BrowserStore* AsBrowserStore(const std::unique_ptr<KeyValueStore>& store) {
  return dynamic_cast<BrowserStore*>(store.get());
}

TEST_F(BrowserStoreTest, WithoutStorageFallsBackToMemoryWithAWarning) {
  auto store = BrowserStore::Open(nullptr);
  auto* memory = dynamic_cast<MemoryStore*>(store.get());
  ASSERT_NE(memory, nullptr);
  EXPECT_TRUE(memory->SetInt("CURRENCY", 3));
  EXPECT_EQ(memory->GetInt("CURRENCY"), 3);
  // Counts the stores that fell back to memory. Each one logs its own warning, so the web build,
  // which opens a second store, expects two.
  int opened = 1;
#ifdef __EMSCRIPTEN__
  // node has no localStorage of its own
  EXPECT_NE(dynamic_cast<MemoryStore*>(PreferenceStore::OpenForPlatform().get()), nullptr);
  ++opened;
#endif
  EXPECT_EQ(log.Count(LogLevel::Warning, "Browser storage unavailable, preferences kept in memory only"), opened);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), opened);
}

TEST_F(BrowserStoreTest, ItemsArePrefixedTaggedAndOnlyTheGamesAreDeleted) {
  salvo_test::BrowserStorageShim storage;
  auto store = BrowserStore::Open(storage.Storage());
  ASSERT_NE(AsBrowserStore(store), nullptr);
  ASSERT_TRUE(store->SetInt("CUR_LVL", -12));
  ASSERT_TRUE(store->SetFloat("volume", 0.5f));
  ASSERT_TRUE(store->SetString("PLAYER_SHIPS", "a;b"));
  // Read from the raw items, past the store, to pin the saved text itself: a change of this format
  // would make progress already saved unreadable.
  EXPECT_EQ(storage.Item("salvo:CUR_LVL"), "i:-12");
  EXPECT_EQ(storage.Item("salvo:volume"), "f:0.5");
  EXPECT_EQ(storage.Item("salvo:PLAYER_SHIPS"), "s:a;b");
  EXPECT_EQ(storage.Item("CUR_LVL"), "<none>");
  // Opening the store and writing to it must leave no item of this name behind.
  EXPECT_EQ(storage.Item("salvo-probe"), "<none>");

  store->DeleteAll();
  EXPECT_EQ(storage.Item("salvo:CUR_LVL"), "<none>");
  EXPECT_EQ(storage.Item("other-page"), "kept");
  // The three items of the game are gone and only the other page's is left.
  EXPECT_EQ(storage.ItemCount(), 1);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

// The name becomes part of the test's name, and the text is planted as the raw item.
struct Junk {
  const char* name;
  const char* text;
};

class BrowserJunkTest : public BrowserStoreTest, public ::testing::WithParamInterface<Junk> {};

TEST_P(BrowserJunkTest, IsSaidOnceKeptAsideAndReadAsAbsent) {
  salvo_test::BrowserStorageShim storage;
  storage.SetItem("salvo:PLAYER_SHIPS", GetParam().text);
  // A readable item beside the junk shows that one bad value does not cost the player the others.
  storage.SetItem("salvo:CURRENCY", "i:250");

  auto store = BrowserStore::Open(storage.Storage());

  ASSERT_NE(AsBrowserStore(store), nullptr);
  // The key is asked for three times, as a presence check, a string and an int. Both getters give
  // the caller's default, and the warning below must still come only once.
  EXPECT_FALSE(store->HasKey("PLAYER_SHIPS"));
  EXPECT_EQ(store->GetString("PLAYER_SHIPS", "default fleet"), "default fleet");
  EXPECT_EQ(store->GetInt("PLAYER_SHIPS", -1), -1);
  // The text is moved unchanged: it stands under the aside name, and the game's own key is free
  // for a new value.
  EXPECT_EQ(storage.Item("salvo-aside:PLAYER_SHIPS"), GetParam().text);
  EXPECT_EQ(storage.Item("salvo:PLAYER_SHIPS"), "<none>");
  EXPECT_EQ(store->GetInt("CURRENCY"), 250);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Browser storage value of PLAYER_SHIPS is unreadable, kept aside as "
                                         "salvo-aside:PLAYER_SHIPS; the default is used"),
            1);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);

  // The default the preference layer writes next is kept, and the next run says nothing.
  ASSERT_TRUE(store->SetString("PLAYER_SHIPS", "Boat1A"));
  // Closing the first store and opening another over the same items plays a restart. The count
  // stays at 1 because the aside copy is not taken for junk again.
  store.reset();
  auto next = BrowserStore::Open(storage.Storage());
  EXPECT_EQ(next->GetString("PLAYER_SHIPS"), "Boat1A");
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

// The number has to fill the whole text after the tag: a lenient parser would take 5 from both
// "i:5 coins" and "i: 5". The value 4294967296 is 2 to the power of 32, which does not fit a
// 32-bit int and would become 0 if merely cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, BrowserJunkTest,
                         ::testing::Values(Junk{"Untagged", "Boat1A$Boat2A"}, Junk{"Empty", ""},
                                           Junk{"UnknownTag", "x:1"}, Junk{"TagOnly", "i:"},
                                           Junk{"IntNotANumber", "i:many"}, Junk{"IntTooLarge", "i:4294967296"},
                                           Junk{"IntWithTail", "i:5 coins"}, Junk{"IntWithLeadingSpace", "i: 5"},
                                           Junk{"FloatNotANumber", "f:1.5.2"}, Junk{"FloatEmpty", "f:"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserStoreTest, JunkSetAsideBeforeKeepsTheEarlierCopy) {
  salvo_test::BrowserStorageShim storage;
  storage.SetItem("salvo-aside:CUR_LVL", "earlier junk");
  storage.SetItem("salvo:CUR_LVL", "later junk");

  auto store = BrowserStore::Open(storage.Storage());

  EXPECT_FALSE(store->HasKey("CUR_LVL"));
  // The first aside name is taken, so the later text goes under a numbered one instead of
  // overwriting it.
  EXPECT_EQ(storage.Item("salvo-aside:CUR_LVL"), "earlier junk");
  EXPECT_EQ(storage.Item("salvo-aside-2:CUR_LVL"), "later junk");
}

TEST_F(BrowserStoreTest, RefusedWritesAreSaidOnceAndTheRunGoesOnInMemory) {
  salvo_test::BrowserStorageShim storage;
  auto store = BrowserStore::Open(storage.Storage());
  ASSERT_TRUE(store->SetInt("CURRENCY", 250));
  ASSERT_TRUE(store->SetString("PLAYER_SHIPS", "Boat1A"));
  // The refusal starts after two good writes, so from here on the storage holds an older state
  // than the memory copy.
  storage.RefuseWrites(true);

  // Still reports success, since the value is kept in memory; the same call also makes the store
  // switch over.
  EXPECT_TRUE(store->SetInt("CURRENCY", 300));
  EXPECT_TRUE(store->SetFloat("volume", 0.25f));
  store->DeleteKey("PLAYER_SHIPS");

  EXPECT_TRUE(AsBrowserStore(store)->OnMemory());
  EXPECT_EQ(store->GetInt("CURRENCY"), 300);
  EXPECT_EQ(store->GetFloat("volume"), 0.25f);
  EXPECT_FALSE(store->HasKey("PLAYER_SHIPS"));
  EXPECT_EQ(storage.Item("salvo:CURRENCY"), "i:250");
  // The shim would allow a removal even now, so the item's survival shows that the store leaves
  // the storage alone once it is on memory.
  EXPECT_EQ(storage.Item("salvo:PLAYER_SHIPS"), "s:Boat1A");
  // Two sets and a delete follow the refusal, yet the warning comes once.
  EXPECT_EQ(log.Count(LogLevel::Warning, kRefusedText), 1);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(BrowserStoreTest, StorageRefusingWritesFromTheStartStillGivesItsProgress) {
  salvo_test::BrowserStorageShim storage;
  storage.SetItem("salvo:CURRENCY", "i:250");
  storage.SetItem("salvo:PLAYER_SHIPS", "junk");
  // Set before Open, so the store meets the refusal with its first write. Reading still works.
  storage.RefuseWrites(true);

  auto store = BrowserStore::Open(storage.Storage());

  ASSERT_NE(AsBrowserStore(store), nullptr);
  // Being on memory does not mean starting empty: the saved 250 is read below, and later changes
  // stay in memory.
  EXPECT_TRUE(AsBrowserStore(store)->OnMemory());
  EXPECT_EQ(store->GetInt("CURRENCY"), 250);
  EXPECT_FALSE(store->HasKey("PLAYER_SHIPS"));
  EXPECT_TRUE(store->SetInt("CURRENCY", 1));
  EXPECT_EQ(store->GetInt("CURRENCY"), 1);
  // Setting the junk aside would need a write, so it stays where it is and is reported with a
  // different text.
  EXPECT_EQ(storage.Item("salvo:PLAYER_SHIPS"), "junk");
  EXPECT_EQ(log.Count(LogLevel::Warning, kRefusedText), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Browser storage value of PLAYER_SHIPS is unreadable and cannot be kept aside; the default is used"),
            1);
}

}  // namespace
