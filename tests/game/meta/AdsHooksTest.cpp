/*
 * Checks how the ads hooks turn game events into SDK calls: level tracking, the rating prompt,
 * interstitials and rewarded ads. A test installs a headless SDK, creates the hooks component,
 * sets the catalogue's current level and raises events through the event system. It then reads the
 * outcome from the SDK's analytics lines and the captured log. The SDK has to be in place before
 * the hooks exist, because creating them is what initialises it.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Function.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/BaseSceneCollection.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "game/records/EventsGame.h"
#include "game/meta/VantixManager.h"
#include "game/meta/VantixSettings.h"
#include "tests/support/EngineTest.h"

namespace {

using Core::Data::Config::LoaderSettings;

// The tests search the log and the analytics for these exact texts, so neither may be a string
// that could turn up in an ordinary message.
constexpr const char* kAppKey = "qwzxkey";
constexpr const char* kSecret = "S3cretValueOfThirtyTwoCharacters";

// Has no behaviour of its own; it gives events a component to be raised from or subscribed by.
struct Sender : engine::Component {};

// A catalogue on a fresh memory store, the hooks' settings with credentials, and a headless
// SDK with the wanted rewarded script, installed before the hooks component is made.
class AdsHooksTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    // Points the database away from any real content, so the assets in play are the ones added
    // below.
    engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
    engine::AssetTypes::Register<ConfigSceneCollection>();
    engine::AssetTypes::Register<LoaderSettings>();
    engine::AssetTypes::Register<Zarn::HandyPrefs::HandyPrefsSettings>();
    engine::AssetTypes::Register<VantixSettings>();
    engine::AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    engine::AssetDatabase::AddFile("levels/SeaA.json",
                                   R"({"type": "ConfigSceneCollection", "name": "SeaA", "scenes": [{"sceneName": "A0"}]})");
    engine::AssetDatabase::AddFile("LoaderSettings.json",
                                   R"({"type": "LoaderSettings", "sceneCollections": [{"setting": "SeaA", "cost": 0}]})");
    if (withSettings) engine::AssetDatabase::AddFile("VantixSettings.json", std::string(R"({"type": "VantixSettings", "name": "VantixSettings",
        "appKey": ")") + kAppKey + R"(", "appSecret": ")" + kSecret + R"(", "attributionKey": "ATTRKEY0123456789ABCDEF012345678"})");
    sender = engine::SceneObject::Create("Sender")->AddComponent<Sender>();
  }
  void TearDown() override {
    // The base teardown runs first, while the store and the asset types are still in place. Both
    // are global, so they are then taken down to keep them from reaching the next test.
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
    engine::AssetTypes::Clear();
  }

  engine::HeadlessAdsSdk& InstallSdk(engine::RewardedScript script = engine::RewardedScript::Always) {
    auto owned = std::make_unique<engine::HeadlessAdsSdk>(script);
    // The reference is taken before ownership moves to Ads. Moving the pointer leaves the object
    // where it is, so the reference remains usable as long as Ads keeps this SDK.
    engine::HeadlessAdsSdk& sdk = *owned;
    engine::Ads::Install(std::move(owned));
    return sdk;
  }
  VantixManager* MakeHooks() { return engine::SceneObject::Create("Vantix")->AddComponent<VantixManager>(); }

  static void SetLevel(int level) { LoaderSettings::Instance()->SetCurrentLevel(level); }
  void Raise(const char* name, const Zarn::Eventis::EventisParam& param = {}) {
    EventisOrrinExtension::OnEvent(sender, name, param);
  }

  // The analytics lines of one event, as written.
  static std::vector<std::string> Lines(const engine::HeadlessAdsSdk& sdk, const std::string& event) {
    std::vector<std::string> found;
    for (const std::string& line : sdk.Analytics().RecentLines()) {
      // The closing quote is part of the match, so an event whose name merely begins with the
      // given text is not counted.
      if (line.find("\"event\":\"" + event + "\"") != std::string::npos) found.push_back(line);
    }
    return found;
  }
  static bool HasLevel(const std::string& line, int level) {
    // The number must be followed by a comma or a closing brace; otherwise level 1 would also
    // match 10 or 12.
    return line.find("\"level\":" + std::to_string(level) + ",") != std::string::npos ||
           line.find("\"level\":" + std::to_string(level) + "}") != std::string::npos;
  }

  Sender* sender = nullptr;
  bool withSettings = true;
};

class AdsHooksWithoutSettingsTest : public AdsHooksTest {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp, which reads it when deciding whether to add the
    // settings asset.
    withSettings = false;
    AdsHooksTest::SetUp();
  }
};

TEST_F(AdsHooksTest, CreationInitialisesTheSdkOnceAndNoCredentialReachesALogOrTheAnalytics) {
  engine::HeadlessAdsSdk& sdk = InstallSdk();
  MakeHooks();
  EXPECT_TRUE(sdk.IsInitialized());
  // Plays a level through before searching, so the check covers the tracking lines as well as the
  // initialisation line.
  SetLevel(1);
  Raise(EventsGame::OnLevelStart);
  Raise(EventsGame::OnLevelEnd, true);
  EXPECT_EQ(Lines(sdk, "sdk_initialized").size(), 1u);
  for (const std::string& line : sdk.Analytics().RecentLines()) {
    EXPECT_EQ(line.find(kAppKey), std::string::npos) << line;
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    EXPECT_EQ(line.find("ATTRKEY"), std::string::npos) << line;
  }
  // The key's field is still written, with its value masked. This also shows that the search above
  // ran over a line where the key could have appeared.
  EXPECT_NE(Lines(sdk, "sdk_initialized")[0].find("\"app_key\":\"***\""), std::string::npos);
  EXPECT_FALSE(log.Contains(kAppKey));
  EXPECT_FALSE(log.Contains(kSecret));
}

TEST_F(AdsHooksTest, WinningLevelsOneToSixTracksEachPromptsRatingOnceAndShowsInterstitialsAfterThreeAndSix) {
  engine::HeadlessAdsSdk& sdk = InstallSdk();
  MakeHooks();
  // Subscribed after the hooks, as the level's controller is: it moves the catalogue on.
  Sender* controller = engine::SceneObject::Create("Controller")->AddComponent<Sender>();
  // Reads the current level anew on each press, so six presses take the catalogue from 1 to 7 and
  // each pass of the loop plays the next level.
  EventisOrrinExtension::Subscribe(controller, EventsGame::OnNextLVLPressed, Zarn::Eventis::EventisEmptyCallback([] {
                                     SetLevel(LoaderSettings::Instance()->CurrentLevel() + 1);
                                   }));
  SetLevel(1);
  for (int level = 1; level <= 6; ++level) {
    Raise(EventsGame::OnLevelStart);
    Raise(EventsGame::OnLevelEnd, true);
    Raise(EventsGame::OnNextLVLPressed);
  }
  std::vector<std::string> completed = Lines(sdk, "level_completed");
  ASSERT_EQ(completed.size(), 6u);
  // The list starts at 0 and levels at 1, hence level - 1. Each win has to carry the number of the
  // level just played, not the one the catalogue moves on to.
  for (int level = 1; level <= 6; ++level) EXPECT_TRUE(HasLevel(completed[level - 1], level)) << completed[level - 1];
  EXPECT_EQ(Lines(sdk, "rate_app_requested").size(), 1u);
  EXPECT_EQ(log.Count("VANTIX: SHOW RATEUS"), 1);
  std::vector<std::string> shown = Lines(sdk, "interstitial_shown");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("\"placement\":\"ad_interstitial_win\""), std::string::npos) << shown[0];
  // The attempt is logged on every press, including the four that show nothing, so this count is
  // not the number of ads shown.
  EXPECT_EQ(log.Count("VANTIX: TRY SHOW INTER"), 6);
  EXPECT_EQ(log.Count("VANTIX: LEVEL COMPLETED"), 6);
}

TEST_F(AdsHooksTest, InterstitialRulesFollowTheDelay) {
  struct Case {
    int interDelay;
    std::vector<int> shownAfter;
  };
  // An interstitial follows a level whose number is a multiple of the delay: 3 gives 3 and 6,
  // while 4 gives only 4 because 8 is out of reach. A delay of 0 turns them off, so it must not be
  // used as a divisor.
  for (const Case& c : {Case{3, {3, 6}}, Case{1, {1, 2, 3, 4, 5, 6}}, Case{0, {}}, Case{4, {4}}}) {
    engine::HeadlessAdsSdk& sdk = InstallSdk();
    VantixManager* hooks = MakeHooks();
    hooks->interDelay = c.interDelay;
    std::vector<int> shownAfter;
    for (int level = 1; level <= 6; ++level) {
      SetLevel(level);
      // Compares counts around the press to tie each interstitial to the level that caused it.
      std::size_t before = Lines(sdk, "interstitial_shown").size();
      Raise(EventsGame::OnNextLVLPressed);
      if (Lines(sdk, "interstitial_shown").size() > before) shownAfter.push_back(level);
    }
    EXPECT_EQ(shownAfter, c.shownAfter) << "interDelay " << c.interDelay;
    // Hooks left alive would also answer the next pass's events, using the old delay, and spoil
    // its list.
    engine::SceneObject::Destroy(&hooks->GetSceneObject());
    Frames(1);
  }
}

TEST_F(AdsHooksTest, ALostLevelIsTrackedAsFailedWithTheNumberItsStartReported) {
  engine::HeadlessAdsSdk& sdk = InstallSdk();
  MakeHooks();
  SetLevel(3);
  Raise(EventsGame::OnLevelStart);
  // The event's value carries the result: false is a loss, which must be tracked as a failure and
  // not as a completion too.
  Raise(EventsGame::OnLevelEnd, false);
  ASSERT_EQ(Lines(sdk, "level_started").size(), 1u);
  ASSERT_EQ(Lines(sdk, "level_failed").size(), 1u);
  EXPECT_TRUE(HasLevel(Lines(sdk, "level_started")[0], 3));
  EXPECT_TRUE(HasLevel(Lines(sdk, "level_failed")[0], 3));
  EXPECT_TRUE(Lines(sdk, "level_completed").empty());
  EXPECT_TRUE(Lines(sdk, "rate_app_requested").empty());  // level 3 lost: no prompt
  EXPECT_EQ(log.Count("VANTIX: LEVEL START"), 1);
  EXPECT_EQ(log.Count("VANTIX: LEVEL FAILED"), 1);
}

TEST_F(AdsHooksTest, TheRequestersCallbackGetsTheSdkResultOnALaterFrame) {
  for (auto [script, expected] : {std::pair{engine::RewardedScript::Always, true},
                                  std::pair{engine::RewardedScript::Never, false}}) {
    engine::HeadlessAdsSdk& sdk = InstallSdk(script);
    VantixManager* hooks = MakeHooks();
    std::vector<bool> results;
    // Wrapped explicitly in engine::Function, because a bare lambda has a type of its own and the
    // event's parameter must carry the callback type the hooks look for.
    Raise(EventsGame::OnCallReward, engine::Function<void(bool)>([&results](bool paid) { results.push_back(paid); }));
    EXPECT_TRUE(results.empty());  // never inside the request
    Frames(2);
    // Exactly one answer is expected: a second call could pay the player twice, and none would
    // leave the requester waiting.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], expected);
    ASSERT_EQ(Lines(sdk, "rewarded_requested").size(), 1u);
    EXPECT_NE(Lines(sdk, "rewarded_requested")[0].find("\"placement\":\"ad_rewarded_reward\""), std::string::npos);
    EXPECT_EQ(log.Count("VANTIX: TRY SHOW REWARD"), 1);
    // The log outlives the pass, so without clearing it the count of one attempt would fail on the
    // second script.
    log.Clear();
    engine::SceneObject::Destroy(&hooks->GetSceneObject());
    Frames(1);
  }
}

TEST_F(AdsHooksWithoutSettingsTest, TheSdkStaysUninitialisedAndRewardsComeBackUnpaid) {
  // The SDK is scripted to grant rewards, so the false result below comes from the missing
  // settings and not from the script.
  engine::HeadlessAdsSdk& sdk = InstallSdk();
  MakeHooks();
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "VANTIX: no VantixSettings, the SDK is not initialised"), 1);
  std::vector<bool> results;
  Raise(EventsGame::OnCallReward, engine::Function<void(bool)>([&results](bool paid) { results.push_back(paid); }));
  Frames(1);
  // The callback is still answered, once and with false, so a requester is not left waiting when
  // the SDK never started.
  EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
