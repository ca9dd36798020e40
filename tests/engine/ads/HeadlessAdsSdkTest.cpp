// The stand-in advertising service: scripted rewarded results that arrive on a later frame,
// interstitial cooldown, and an analytics log of valid JSON lines that never holds a credential.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/core/Time.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The three credentials are strings that would not turn up in other output by chance, because the
// credentials test searches the analytics file and the engine log for them.
AdsSdkSettings Settings() {
  AdsSdkSettings settings;
  settings.appKey = "zqxjkvw";
  settings.gameKey = "GAMEKEY5d41402abc4b2a76b9719d91";
  settings.gameSecret = "S3cr3tValue0123456789abcdefABCDE";
  settings.testMode = true;
  return settings;
}

class HeadlessAdsSdkTest : public salvo_test::EngineTest {
 protected:
  std::string AnalyticsPath() const { return folder.File("analytics.jsonl"); }

  // Every line of the analytics file, each of which must be one JSON object.
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::string text = salvo_test::ReadWholeFile(AnalyticsPath());
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      EXPECT_NE(end, std::string::npos) << "last line has no newline";
      // An unterminated last line is still parsed up to the end of the text; start then becomes
      // size + 1 and the loop stops.
      if (end == std::string::npos) end = text.size();
      // Parsing runs with exceptions off, so a broken line comes back as a discarded value that is
      // not an object: it fails the check below and reading goes on with the next line instead of
      // throwing.
      nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
      EXPECT_TRUE(line.is_object()) << text.substr(start, end - start);
      lines.push_back(line);
      start = end + 1;
    }
    return lines;
  }
  // Reduces the file to its event names in writing order; an object with no "event" gives a
  // placeholder that shows up in the comparison.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& line : Lines()) events.push_back(line.value("event", std::string("<none>")));
    return events;
  }

  salvo_test::TempFolder folder;
};

struct ScriptCase {
  const char* name;
  RewardedScript script;
  std::vector<bool> expected;
};

class RewardedScriptTest : public HeadlessAdsSdkTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(RewardedScriptTest, ResultsFollowTheScriptInOrder) {
  HeadlessAdsSdk sdk(GetParam().script);
  sdk.Initialize(Settings());
  std::vector<bool> results;
  for (std::size_t i = 0; i < GetParam().expected.size(); ++i) {
    sdk.ShowRewarded("ad_rewarded_reward", [&results](bool paid) { results.push_back(paid); });
    // The frame closes the request before the next one is made. Without it the later requests
    // would meet one still showing and be refused, whatever the script says.
    Frames(1);
  }
  EXPECT_EQ(results, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RewardedScriptTest,
                         ::testing::Values(ScriptCase{"Always", RewardedScript::Always, {true, true, true, true}},
                                           ScriptCase{"Never", RewardedScript::Never, {false, false, false, false}},
                                           ScriptCase{"Alternating", RewardedScript::Alternating,
                                                      {true, false, true, false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessAdsSdkTest, CompletionComesOnceOnTheNextFrameNeverInsideTheCall) {
  HeadlessAdsSdk sdk;
  sdk.Initialize(Settings());
  // Moves the frame count to 3, so the request below is made at frame 3 and must be answered at
  // frame 4.
  Frames(3);
  std::vector<std::int64_t> calledOnFrames;
  sdk.ShowRewarded("ad_rewarded_reward", [&calledOnFrames](bool) { calledOnFrames.push_back(Time::FrameCount()); });
  EXPECT_TRUE(calledOnFrames.empty());
  EXPECT_FALSE(sdk.IsRewardedReady());

  Frames(1);
  EXPECT_EQ(calledOnFrames, std::vector<std::int64_t>{4});
  EXPECT_TRUE(sdk.IsRewardedReady());
  Frames(5);
  EXPECT_EQ(calledOnFrames.size(), 1u);
}

TEST_F(HeadlessAdsSdkTest, RequestMadeDuringTheFrameHookClosesOnTheFollowingFrame) {
  // This hook runs before the SDK's own in the same phase of the same frame.
  std::unique_ptr<HeadlessAdsSdk> sdk;
  std::int64_t calledOnFrame = -1;
  // The hook is added while sdk is still null and captures the pointer by reference, so by frame 2
  // it finds the service created below. Creating the service second is what puts its hook after
  // this one.
  EventToken hook = FrameLoop::InputPhase().Add([&] {
    if (Time::FrameCount() == 2) sdk->ShowRewarded("ad_rewarded_reward", [&](bool) { calledOnFrame = Time::FrameCount(); });
  });
  sdk = std::make_unique<HeadlessAdsSdk>();
  sdk->Initialize(Settings());
  Frames(2);
  // The service's own hook has had its turn in frame 2 with the request already pending, and has
  // to hold it back: closing it there would put the result in the frame that asked for it.
  EXPECT_EQ(calledOnFrame, -1);
  Frames(1);
  EXPECT_EQ(calledOnFrame, 3);
  // The hook refers to locals of this test, so it has to go before they do.
  FrameLoop::InputPhase().Remove(hook);
}

TEST_F(HeadlessAdsSdkTest, RequestsBeforeInitialisationOrWhileShowingAreNotPaid) {
  HeadlessAdsSdk sdk(RewardedScript::Alternating);
  std::vector<std::string> results;
  // Tags each result with its request, as in "first+" for paid and "first-" for not paid, so one
  // list shows both the outcome and the order of arrival.
  auto record = [&results](const char* who) { return [&results, who](bool paid) { results.push_back(std::string(who) + (paid ? "+" : "-")); }; };
  EXPECT_FALSE(sdk.IsRewardedReady());
  sdk.ShowRewarded("early", record("early"));
  Frames(1);
  sdk.Initialize(Settings());
  EXPECT_TRUE(sdk.IsRewardedReady());
  sdk.ShowRewarded("first", record("first"));
  // Refused because "first" is still showing, yet its callback still comes, with false, after that
  // of "first".
  sdk.ShowRewarded("second", record("second"));
  Frames(1);
  // The second accepted request takes the second step of Alternating, which is unpaid.
  sdk.ShowRewarded("third", record("third"));
  Frames(1);
  // The refused requests do not advance the script: "first" is the first paid one.
  EXPECT_EQ(results, (std::vector<std::string>{"early-", "first+", "second-", "third-"}));
}

TEST_F(HeadlessAdsSdkTest, InterstitialsRespectTheCooldownInRealTime) {
  HeadlessAdsSdk sdk(RewardedScript::Always, AnalyticsPath());
  AdsSdkSettings settings = Settings();
  settings.interstitialCooldownSeconds = 30.0f;
  sdk.ShowInterstitial("ad_interstitial_win");
  sdk.Initialize(settings);
  sdk.ShowInterstitial("ad_interstitial_win");
  // Game time stands still from here, so the cooldown can only run out if it is measured in
  // unscaled time.
  Time::SetTimeScale(0.0f);
  Seconds(10.0);
  sdk.ShowInterstitial("ad_interstitial_win");
  // This is 30.5 s after the shown interstitial but only 20.5 s after the skipped one: a skipped
  // request must not restart the 30 s cooldown.
  Seconds(20.5);
  sdk.ShowInterstitial("ad_interstitial_win");

  // The service is still alive here, so its lines have to be in the file without waiting for its
  // destructor. lines[1] is the initialisation.
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["event"], "interstitial_skipped");
  EXPECT_EQ(lines[0]["reason"], "not_initialized");
  EXPECT_EQ(lines[2]["event"], "interstitial_shown");
  EXPECT_EQ(lines[2]["placement"], "ad_interstitial_win");
  EXPECT_EQ(lines[3]["event"], "interstitial_skipped");
  EXPECT_EQ(lines[3]["reason"], "cooldown");
  EXPECT_EQ(lines[4]["event"], "interstitial_shown");
}

TEST_F(HeadlessAdsSdkTest, EveryCallBecomesOneJsonLineWithFrameAndTime) {
  {
    HeadlessAdsSdk sdk(RewardedScript::Never, AnalyticsPath());
    sdk.Initialize(Settings());
    Frames(3);
    sdk.LevelStarted(3);
    // The quote and the newline must be escaped in the file, or this one event would break into
    // two lines. The byte 0xFF cannot occur in UTF-8.
    sdk.ShowRewarded("quote \" newline \n bad \xFF byte", [](bool) {});
    Frames(1);
    sdk.LevelCompleted(3);
    sdk.LevelFailed(4);
    sdk.RequestRateApp();
    sdk.ShowInterstitial("ad_interstitial_win");
  }
  EXPECT_EQ(Events(), (std::vector<std::string>{"sdk_initialized", "level_started", "rewarded_requested",
                                                "rewarded_closed", "level_completed", "level_failed",
                                                "rate_app_requested", "interstitial_shown"}));
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0]["test_mode"], true);
  EXPECT_EQ(lines[1]["frame"], 3);
  EXPECT_NEAR(lines[1]["time"].get<double>(), 3.0 / 60.0, 1e-6);
  EXPECT_EQ(lines[1]["level"], 3);
  // The invalid byte comes back as U+FFFD, the bytes EF BF BD, and the rest of the text is
  // unchanged.
  EXPECT_EQ(lines[2]["placement"], "quote \" newline \n bad \xEF\xBF\xBD byte");
  EXPECT_EQ(lines[3]["paid"], false);
  EXPECT_EQ(lines[3]["frame"], 4);
  EXPECT_EQ(lines[4]["level"], 3);
  EXPECT_EQ(lines[4]["score"], 0);
  EXPECT_EQ(lines[5]["level"], 4);
  for (const auto& line : lines) {
    EXPECT_TRUE(line["frame"].is_number_integer()) << line.dump();
    EXPECT_TRUE(line["time"].is_number()) << line.dump();
  }
}

TEST_F(HeadlessAdsSdkTest, CredentialsNeverReachTheAnalyticsFileOrTheEngineLog) {
  {
    HeadlessAdsSdk sdk(RewardedScript::Always, AnalyticsPath());
    sdk.Initialize(Settings());
    sdk.Initialize(Settings());
    sdk.ShowRewarded("ad_rewarded_reward", [](bool) {});
    Frames(2);
  }
  std::string file = salvo_test::ReadWholeFile(AnalyticsPath());
  auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["app_key"], "***");
  EXPECT_EQ(lines[0]["game_key"], "***");
  EXPECT_EQ(lines[0]["game_secret"], "***");
  // An empty log would pass the search below without proving anything.
  ASSERT_GT(log.Lines().size(), 0u);
  const AdsSdkSettings settings = Settings();
  for (const std::string& secret : {settings.appKey, settings.gameKey, settings.gameSecret}) {
    EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
}

TEST_F(HeadlessAdsSdkTest, AnalyticsFileThatCannotBeOpenedKeepsLinesInMemory) {
  std::string path = folder.File("missing/folder/analytics.jsonl");
  HeadlessAdsSdk sdk(RewardedScript::Always, path);
  sdk.LevelStarted(1);
  EXPECT_FALSE(sdk.Analytics().WritesFile());
  ASSERT_EQ(sdk.Analytics().RecentLines().size(), 1u);
  EXPECT_NE(sdk.Analytics().RecentLines()[0].find("\"level_started\""), std::string::npos);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Analytics log cannot be opened, lines kept in memory only: " + path), 1);
}

TEST_F(HeadlessAdsSdkTest, InstalledServiceIsReplacedByTheDefaultOnEngineReset) {
  auto* fallback = dynamic_cast<HeadlessAdsSdk*>(&Ads::Sdk());
  ASSERT_NE(fallback, nullptr);
  EXPECT_FALSE(fallback->Analytics().WritesFile());

  auto installed = std::make_unique<HeadlessAdsSdk>(RewardedScript::Never, AnalyticsPath());
  // Install takes the ownership, so this pointer is kept only to compare addresses.
  HeadlessAdsSdk* chosen = installed.get();
  Ads::Install(std::move(installed));
  EXPECT_EQ(&Ads::Sdk(), chosen);
  Ads::Sdk().Initialize(Settings());
  bool called = false;
  // Still pending when the engine is reset; its callback must be dropped, not delivered by a later
  // frame.
  Ads::Sdk().ShowRewarded("ad_rewarded_reward", [&called](bool) { called = true; });

  EngineRuntime::Reset();
  Frames(2);
  EXPECT_FALSE(called);
  EXPECT_NE(&Ads::Sdk(), chosen);
  EXPECT_FALSE(Ads::Sdk().IsInitialized());
}

}  // namespace
