// The registry: its error texts, bulk operations in registration order, its own lifetime.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "framework/prefs/PrefsBool.h"
#include "framework/prefs/PrefsFloat.h"
#include "framework/prefs/PrefsInt.h"
#include "tests/framework/prefs/PrefsFixture.h"

using namespace Zarn::HandyPrefs;
using engine::LogLevel;

namespace prefs_test {
namespace {

// Records the key of every write, to check the order of bulk operations.
class RecordingStore final : public engine::KeyValueStore {
 public:
  // The vector is borrowed, not owned, so the test must keep it alive as long as anything can
  // write through this store.
  explicit RecordingStore(std::vector<std::string>* writes) : writes_(writes) {}
  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override { return inner_.GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return inner_.GetFloat(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner_.GetString(key, fallback);
  }
  // The inner write is an argument, so it has already happened when Record logs the key, and its
  // result goes back to the caller unchanged.
  bool SetInt(std::string_view key, std::int32_t value) override { return Record(key, inner_.SetInt(key, value)); }
  bool SetFloat(std::string_view key, float value) override { return Record(key, inner_.SetFloat(key, value)); }
  bool SetString(std::string_view key, std::string_view value) override {
    return Record(key, inner_.SetString(key, value));
  }
  void DeleteKey(std::string_view key) override {
    // The prefix keeps deletions apart from writes in the one shared list, so a single comparison
    // can check the order of both.
    writes_->push_back("delete " + std::string(key));
    inner_.DeleteKey(key);
  }
  // Clears the store without an entry in the list, so a test cannot see this call through
  // `writes_`.
  void DeleteAll() override { inner_.DeleteAll(); }

 private:
  // Logs the key even when the inner store refused the value: the list shows attempts, not
  // successes.
  bool Record(std::string_view key, bool accepted) {
    writes_->push_back(std::string(key));
    return accepted;
  }
  engine::MemoryStore inner_;
  std::vector<std::string>* writes_;
};

class HandyPrefsManagerTest : public PrefsFixture {};

TEST_F(HandyPrefsManagerTest, RegisteringASecondValueUnderAKeyKeepsTheFirst) {
  PrefsInt* first = PrefsInt::Create("CURRENCY", 1);
  // CreatePrivate builds a value outside the registry. Create would not do here, since under a
  // taken key it hands back the existing object and never tries to register a second one.
  IPrefsValue* result = Registry().RegisterPrefsValue(PrefsInt::CreatePrivate("CURRENCY", 2));
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "CURRENCY value already registred in HandyPrefsManager!"), 1);
  EXPECT_EQ(Registry().GetPrefsValue("CURRENCY"), first);
  EXPECT_EQ(Registry().Count(), 1u);
}

TEST_F(HandyPrefsManagerTest, AskingForAnUnregisteredKeyLogsAndYieldsNone) {
  EXPECT_FALSE(Registry().HasPrefsValue("CUR_SET_ID"));
  EXPECT_EQ(Registry().GetPrefsValue("CUR_SET_ID"), nullptr);
  EXPECT_EQ(Registry().GetPrefsValueAs<PrefsInt>("CUR_SET_ID"), nullptr);
  // Two lines for three questions: each getter accounts for one, while HasPrefsValue is the quiet
  // way to ask.
  EXPECT_EQ(log.Count(LogLevel::Error, "CUR_SET_ID value unregistred in HandyPrefsManager!"), 2);
}

TEST_F(HandyPrefsManagerTest, AskingForTheWrongClassLogsAndYieldsNone) {
  PrefsInt* shoot = PrefsInt::Create("TUT_SHOOT", 0);
  // A key taken by another class yields null instead of a second object, so callers that may
  // collide on a key have to check the result of Create.
  EXPECT_EQ(PrefsBool::Create("TUT_SHOOT", true), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "TUT_SHOOT value didnt match to type PrefsBool!"), 1);
  EXPECT_EQ(Registry().GetPrefsValueAs<PrefsFloat>("TUT_SHOOT"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "TUT_SHOOT value didnt match to type PrefsFloat!"), 1);
  EXPECT_EQ(Registry().GetPrefsValueAs<PrefsInt>("TUT_SHOOT"), shoot);
  // Neither creation nor a failed lookup defines the value, so the default 0 has not been written.
  EXPECT_FALSE(store->HasKey("TUT_SHOOT"));
}

TEST_F(HandyPrefsManagerTest, BulkOperationsVisitValuesInRegistrationOrder) {
  std::vector<std::string> writes;
  // Replaces the fixture's store, so `store` no longer shows what the values write. The rest of
  // this test looks only at `writes`.
  engine::PreferenceStore::Install(std::make_unique<RecordingStore>(&writes));
  // Deliberately not in alphabetical order: a registry that walked its keys sorted would give A,
  // B, C and fail below.
  for (const char* key : {"C", "A", "B"}) PrefsInt::Create(key, 0);

  Registry().Save();
  // None of the values was read before, so Save has to define each one first, which writes the
  // default of the absent key. Both writes for C come before the first for A: the registry
  // finishes one value before it turns to the next.
  EXPECT_EQ(writes, (std::vector<std::string>{"C", "C", "A", "A", "B", "B"}));  // define, then save
  writes.clear();
  // The values are defined by now, so a reset costs one write per key instead of two.
  Registry().ResetPrefs();
  Registry().Delete();
  EXPECT_EQ(writes, (std::vector<std::string>{"C", "A", "B", "delete C", "delete A", "delete B"}));
}

TEST_F(HandyPrefsManagerTest, ResetPrefsWritesEveryDefaultAndKeepsTheCache) {
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 0);
  PrefsBool* merged = PrefsBool::Create("TUT_MERGE", false);
  coins->SetValue(50);
  merged->SetValue(true);
  // Puts 50 and 1 into the store, so that the zeros read below can only come from the reset.
  Registry().Save();
  Registry().ResetPrefs();
  EXPECT_EQ(store->GetInt("CURRENCY"), 0);
  EXPECT_EQ(store->GetInt("TUT_MERGE"), 0);
  EXPECT_EQ(coins->Value(), 50);
  EXPECT_TRUE(merged->Value());
}

TEST_F(HandyPrefsManagerTest, RegistryIsCreatedOnFirstUseAndKeptAcrossSceneLoads) {
  engine::SceneManager::Register("level", [] {});
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 4);
  coins->SetValue(9);
  engine::SceneManager::LoadScene("level");
  // Scene objects are deleted at the end of a frame, so frames must pass before survival of the
  // registry means anything.
  Frames(2);
  // The same pointer, the kept 9 and the single warning together show that no second registry was
  // made on the way.
  EXPECT_EQ(PrefsInt::Create("CURRENCY", 0), coins);
  EXPECT_EQ(coins->Value(), 9);
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Orrin Singleton: Instance of HandyPrefsManager didnt found, instance created automatically!"),
            1);
}

TEST_F(HandyPrefsManagerTest, ValuesAreFetchedFromANewRegistryAfterTheOldOneIsGone) {
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<PrefsInt> old(PrefsInt::Create("CURRENCY", 4));
  engine::EngineRuntime::Reset();
  // Set again because the reset takes the engine back to its blank state, including what SetUp had
  // configured.
  engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
  EXPECT_FALSE(old);  // the registry took its values with it
  PrefsInt* fresh = PrefsInt::Create("CURRENCY", 8);
  ASSERT_NE(fresh, nullptr);
  // The old value was never read, so its default 4 did not reach the store. The key is still
  // absent and the new default 8 applies.
  EXPECT_EQ(fresh->Value(), 8);
  EXPECT_EQ(Registry().GetPrefsValue("CURRENCY"), fresh);
  engine::Application::Quit();  // the old registry's quit handler is gone
  EXPECT_EQ(store->GetInt("CURRENCY"), 8);
}

}  // namespace
}  // namespace prefs_test
