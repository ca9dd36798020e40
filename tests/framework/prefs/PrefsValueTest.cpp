// Lazy definition, sharing through the registry, change notification and the save policies.
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "framework/prefs/PrefsFloat.h"
#include "framework/prefs/PrefsInt.h"
#include "framework/prefs/PrefsString.h"
#include "framework/prefs/PrefsVector3.h"
#include "tests/framework/prefs/PrefsFixture.h"

using namespace Zarn::HandyPrefs;
using engine::Vector3;

namespace prefs_test {
namespace {

class PrefsValueTest : public PrefsFixture {};

TEST_F(PrefsValueTest, FirstReadOfAnAbsentKeyWritesTheDefaultUnderEveryPolicy) {
  const std::vector<ESaveType> policies{ESaveType::OnClose, ESaveType::Instant, ESaveType::ByMethod};
  for (ESaveType policy : policies) {
    UsePolicy(policy);
    // Each policy gets its own key. Under a shared key Create would return the object already
    // defined in the first round, and nothing would be written again.
    std::string key = "CUR_LVL" + std::to_string(static_cast<int>(policy));
    PrefsInt* level = PrefsInt::Create(key, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(store->HasKey(key));  // creating alone does not touch the store
    EXPECT_EQ(level->Value(), 1);
    EXPECT_TRUE(store->HasKey(key));
    EXPECT_EQ(store->GetInt(key), 1);
  }
}

TEST_F(PrefsValueTest, StoredValueWinsOverTheDefaultAndLaterReadsComeFromTheCache) {
  store->SetInt("CURRENCY", 40);
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 5);
  int writes = store->WriteCount();
  EXPECT_EQ(coins->Value(), 40);
  // Only defining looks at the store. After the first read the cache answers, so outside changes
  // go unnoticed.
  store->SetInt("CURRENCY", 99);  // behind the value's back
  EXPECT_EQ(coins->Value(), 40);
  // The single extra write is the test's own SetInt of 99; taking over a stored 40 writes nothing
  // back.
  EXPECT_EQ(store->WriteCount(), writes + 1);
}

TEST_F(PrefsValueTest, CreatorsOfOneKeyShareTheObjectAndTheFirstDefault) {
  PrefsInt* first = PrefsInt::Create("TUTORIALSTAGE", 3);
  PrefsInt* second = PrefsInt::Create("TUTORIALSTAGE", 8);
  EXPECT_EQ(first, second);
  // The 8 is dropped silently. Whoever creates a key first decides its default, so creators of one
  // key should agree on it.
  EXPECT_EQ(second->Value(), 3);
  EXPECT_EQ(Registry().Count(), 1u);
}

TEST_F(PrefsValueTest, KeysDifferingOnlyInCaseAreTwoValues) {
  UsePolicy(ESaveType::Instant);
  PrefsInt* upper = PrefsInt::Create("CURRENCY", 0);
  PrefsInt* lower = PrefsInt::Create("Currency", 0);
  ASSERT_NE(upper, lower);
  upper->SetValue(10);
  lower->SetValue(3);
  EXPECT_EQ(store->GetInt("CURRENCY"), 10);
  EXPECT_EQ(store->GetInt("Currency"), 3);
  // Read after the write to the other spelling, to show that the two caches are separate as well.
  EXPECT_EQ(upper->Value(), 10);
}

TEST_F(PrefsValueTest, WritingTheCachedValueAgainWritesNothingAndRaisesNothing) {
  UsePolicy(ESaveType::Instant);
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 7);
  PrefsVector3* spot = PrefsVector3::Create("SPOT", Vector3{1, 2, 3});
  PrefsFloat* ratio = PrefsFloat::Create("RATIO", 0.0f);
  PrefsString* fleet = PrefsString::Create("PLAYER_SHIPS", "1_1");
  // NaN is unequal to itself, so a plain comparison would see a change on every write. Caching one
  // here lets the second NaN below prove that the float value treats them as the same.
  ratio->SetValue(std::nanf(""));
  // Defining a value writes its default. Reading these three now keeps such writes out of the
  // count taken below.
  coins->Value();
  spot->Value();
  fleet->Value();
  int raised = 0;
  coins->OnValueChanged.Add([&](const std::string&, const int&) { ++raised; });
  spot->OnValueChanged.Add([&](const std::string&, const Vector3&) { ++raised; });
  ratio->OnValueChanged.Add([&](const std::string&, const float&) { ++raised; });
  fleet->OnValueChanged.Add([&](const std::string&, const std::string&) { ++raised; });
  // Taken once all four values are defined and the handlers attached, so any later difference
  // comes from the repeated writes.
  int writes = store->WriteCount();

  coins->SetValue(7);
  spot->SetValue(Vector3{1, 2, 3});
  ratio->SetValue(std::nanf(""));
  fleet->SetValue(std::string("1_1"));

  EXPECT_EQ(store->WriteCount(), writes);
  EXPECT_EQ(raised, 0);
  // Shows that the handlers do work, so the zero above means silence and not a missing connection.
  spot->SetValue(Vector3{1, 2, 4});  // one component differs
  EXPECT_EQ(raised, 1);
}

TEST_F(PrefsValueTest, UnderInstantTheStoreHoldsTheValueBeforeTheNotification) {
  UsePolicy(ESaveType::Instant);
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 0);
  std::vector<std::string> seen;
  coins->OnValueChanged.Add([&](const std::string& name, const int& value) {
    // The handler reads the store itself, so its text records what was there at the moment of the
    // notification. A notification sent before the write would give "stored 0".
    seen.push_back(name + "=" + std::to_string(value) + " stored " + std::to_string(store->GetInt("CURRENCY")));
  });
  coins->SetValue(25);
  EXPECT_EQ(seen, std::vector<std::string>{"CURRENCY=25 stored 25"});
}

TEST_F(PrefsValueTest, EveryHandlerOfOneChangeSeesThatChangeEvenWhenOneWritesAgain) {
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 0);
  std::vector<int> seen;
  coins->OnValueChanged.Add([&](const std::string&, const int& v) {
    seen.push_back(v);
    // The condition ends the recursion: the nested change carries 2 and does not write again.
    if (v == 1) coins->SetValue(2);
  });
  coins->OnValueChanged.Add([&](const std::string&, const int& v) { seen.push_back(v); });
  coins->SetValue(1);
  // The first handler gets 1 and writes 2, the nested change runs through both handlers, and only
  // then does the second handler get its 1. Each handler is given the value of its own change,
  // even though the cache already holds 2, so the last call a handler sees need not carry the
  // current value.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(coins->Value(), 2);
}

TEST_F(PrefsValueTest, UnderOnCloseTheStoreKeepsOldValuesUntilQuitThenGetsEveryRegisteredValue) {
  store->SetInt("CURRENCY", 3);
  store->SetInt("CUR_LVL", 4);
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 0);
  PrefsInt* level = PrefsInt::Create("CUR_LVL", 1);
  PrefsInt::Create("TUTORIALSTAGE", 2);  // never read
  PrefsString* fleet = PrefsString::Create("PLAYER_SHIPS", "1");
  EXPECT_EQ(level->Value(), 4);
  store->SetInt("CUR_LVL", 77);  // the cached 4 is what quit writes back
  fleet->SetValue(std::string("2_2"));
  coins->SetValue(10);
  // Passing frames must not trigger a save; under this policy only quitting does.
  Frames(3);
  EXPECT_EQ(store->GetInt("CURRENCY"), 3);
  EXPECT_EQ(store->GetString("PLAYER_SHIPS"), "1");

  engine::Application::Quit();

  EXPECT_EQ(store->GetInt("CURRENCY"), 10);
  EXPECT_EQ(store->GetInt("CUR_LVL"), 4);
  // Saving at quit defines the value first, so the default of a key nobody read ends up in the
  // store too.
  EXPECT_EQ(store->GetInt("TUTORIALSTAGE"), 2);
  EXPECT_EQ(store->GetString("PLAYER_SHIPS"), "2_2");
}

// The final number cannot tell OnClose from Instant, as both end at 10. The flag adds whether the
// quit itself wrote anything: under Instant the 10 was already there.
struct QuitCase {
  ESaveType policy;
  int storedAfterQuit;
  bool quitWrites;
};

class QuitPolicyTest : public PrefsFixture, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitPolicyTest, QuitSavesTheRegistryOnlyUnderOnClose) {
  // Starts from 3, so that under ByMethod the unsaved 10 is visibly lost.
  store->SetInt("CURRENCY", 3);
  UsePolicy(GetParam().policy);
  PrefsInt::Create("CURRENCY", 0)->SetValue(10);
  // Counted after SetValue, so that the write made at once under Instant is not credited to the
  // quit.
  int writes = store->WriteCount();
  engine::Application::Quit();
  EXPECT_EQ(store->GetInt("CURRENCY"), GetParam().storedAfterQuit);
  EXPECT_EQ(store->WriteCount() > writes, GetParam().quitWrites);
}

INSTANTIATE_TEST_SUITE_P(Policies, QuitPolicyTest,
                         ::testing::Values(QuitCase{ESaveType::OnClose, 10, true},
                                           QuitCase{ESaveType::Instant, 10, false},
                                           QuitCase{ESaveType::ByMethod, 3, false}));

TEST_F(PrefsValueTest, ByMethodReachesTheStoreOnlyThroughSave) {
  UsePolicy(ESaveType::ByMethod);
  store->SetInt("CURRENCY", 3);
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 0);
  coins->SetValue(10);
  // The 10 lives only in the cache so far.
  EXPECT_EQ(store->GetInt("CURRENCY"), 3);
  Registry().Save();
  EXPECT_EQ(store->GetInt("CURRENCY"), 10);
}

TEST_F(PrefsValueTest, ThePolicyIsReadAtEachWrite) {
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 0);
  // Still under OnClose, so the 1 stays in the cache.
  coins->SetValue(1);
  EXPECT_EQ(store->GetInt("CURRENCY"), 0);
  UsePolicy(ESaveType::Instant);
  // The value already exists when the policy changes. It follows the new one because it asks the
  // settings on each write and keeps no copy of its own.
  coins->SetValue(2);
  EXPECT_EQ(store->GetInt("CURRENCY"), 2);
}

TEST_F(PrefsValueTest, AuthoredSettingsChooseThePolicy) {
  // Has to be added before the first use of the settings, since that is when the asset is looked
  // up. The policy is given by its name as text.
  engine::AssetDatabase::AddFile("Zarn/Shared/Resources/HandyPrefsSettings.json",
                                 R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
  EXPECT_EQ(HandyPrefsSettings::Instance()->SaveType(), ESaveType::Instant);
  PrefsInt::Create("CURRENCY", 0)->SetValue(6);
  EXPECT_EQ(store->GetInt("CURRENCY"), 6);
}

TEST_F(PrefsValueTest, InMemorySettingsUseOnClose) {
  // With no file present the settings are created in memory, so the field's initial value decides.
  EXPECT_EQ(HandyPrefsSettings::Instance()->SaveType(), ESaveType::OnClose);
  EXPECT_EQ(HandyPrefsSettings::DefaultPath(), "Zarn/Shared/Resources/");
}

TEST_F(PrefsValueTest, ResetAndDeleteActAtOnceAndKeepTheCachedValue) {
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 5);
  coins->SetValue(10);
  int raised = 0;
  coins->OnValueChanged.Add([&](const std::string&, const int&) { ++raised; });

  // Writes to the store at once even under OnClose, and leaves the cached 10 alone.
  coins->Reset();
  EXPECT_EQ(store->GetInt("CURRENCY"), 5);
  EXPECT_EQ(coins->Value(), 10);

  coins->Delete();
  EXPECT_FALSE(store->HasKey("CURRENCY"));
  EXPECT_EQ(coins->Value(), 10);  // still defined: no default written on this read
  EXPECT_FALSE(store->HasKey("CURRENCY"));

  // The cached value outlives both calls, so a later save brings the deleted key back with 10.
  // Under OnClose, quitting would do the same.
  coins->Save();
  EXPECT_EQ(store->GetInt("CURRENCY"), 10);
  // None of the three calls changes the cached value, so there is nothing to notify about.
  EXPECT_EQ(raised, 0);
}

TEST_F(PrefsValueTest, SavingANeverReadValueKeepsTheStoredValue) {
  store->SetInt("CURRENCY", 42);
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 5);
  // Save must define the value first, which takes the stored 42 into the cache and writes it back.
  // Saving the bare default would overwrite the player's 42 with 5.
  coins->Save();
  EXPECT_EQ(store->GetInt("CURRENCY"), 42);
  EXPECT_EQ(coins->Value(), 42);
}

TEST_F(PrefsValueTest, UntypedAccessTakesOnlyTheValueType) {
  UsePolicy(ESaveType::Instant);
  // Held through the interface on purpose, so that SetValue takes a PrefsObject and the type is
  // checked at run time.
  IPrefsValue* coins = PrefsInt::Create("CURRENCY", 5);
  int raised = 0;
  static_cast<PrefsInt*>(coins)->OnValueChanged.Add([&](const std::string&, const int&) { ++raised; });

  coins->SetValue(PrefsObject(std::string("12")));
  // Not even a number that would convert exactly is accepted, nor is an empty object. Each refusal
  // logs one error.
  coins->SetValue(PrefsObject(12.0f));
  coins->SetValue(PrefsObject());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "CURRENCY value of PrefsInt cannot be set from an object of another type!"),
            3);
  EXPECT_FALSE(store->HasKey("CURRENCY"));  // refused writes do not even define the value
  EXPECT_EQ(raised, 0);

  coins->SetValue(PrefsObject(12));
  // As gives null when the type differs, so the pointer is checked before it is followed.
  ASSERT_NE(coins->GetValue().As<int>(), nullptr);
  EXPECT_EQ(*coins->GetValue().As<int>(), 12);
  EXPECT_EQ(coins->GetValue().As<float>(), nullptr);
  EXPECT_EQ(store->GetInt("CURRENCY"), 12);
  EXPECT_EQ(coins->ToString(), "12");
  EXPECT_EQ(raised, 1);
}

TEST_F(PrefsValueTest, PrivateValuesAreNotSharedNorSavedByTheRegistry) {
  UsePolicy(ESaveType::ByMethod);
  std::unique_ptr<PrefsInt> mine = PrefsInt::CreatePrivate("SCRATCH", 1);
  EXPECT_FALSE(Registry().HasPrefsValue("SCRATCH"));
  // One key now has two objects with separate caches, one owned by the test and one by the
  // registry.
  EXPECT_NE(PrefsInt::Create("SCRATCH", 1), mine.get());
  mine->SetValue(9);
  Registry().Save();
  // The registry saves its own 1. The 9 stays in the private value, which under ByMethod needs its
  // own Save call.
  EXPECT_EQ(store->GetInt("SCRATCH"), 1);
}

}  // namespace
}  // namespace prefs_test
