// The advertising credentials of a build: the environment over the uncommitted keys file over
// the authored settings, handed to the SDK and shown nowhere else.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/ads/AdsSdk.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "game/meta/VantixConfig.h"
#include "game/meta/VantixKeys.h"
#include "game/meta/VantixSettings.h"
#include "tests/support/EngineTest.h"

namespace {

// Keeps what it was initialised with, so the test can see which credentials arrived.
class RecordingSdk final : public engine::AdsSdk {
 public:
  // The recorder writes into settings owned by the fixture, because Ads::Install takes the SDK
  // over through a unique_ptr and the test keeps no handle on it.
  explicit RecordingSdk(engine::AdsSdkSettings& seen) : seen_(seen) {}
  void Initialize(const engine::AdsSdkSettings& settings) override {
    seen_ = settings;
    initialized_ = true;
  }
  bool IsInitialized() const override { return initialized_; }
  void ShowInterstitial(std::string_view) override {}
  bool IsRewardedReady() const override { return false; }
  // Answers at once with false, so a caller waiting for the end of a rewarded ad is not left
  // hanging.
  void ShowRewarded(std::string_view, RewardedCallback onComplete) override { onComplete(false); }
  void LevelStarted(int) override {}
  void LevelCompleted(int) override {}
  void LevelFailed(int) override {}
  void RequestRateApp() override {}

 private:
  engine::AdsSdkSettings& seen_;
  bool initialized_ = false;
};

class AdsKeysTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With a content root that does not exist, the settings come from the file added below and not
    // from a directory on disk.
    engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
    engine::AssetTypes::Register<VantixSettings>();
    engine::AssetDatabase::AddFile("VantixSettings.json",
                                   R"({"type": "VantixSettings", "name": "VantixSettings", "appKey": "authored", "appSecret": "authoredsecret"})");
    keysFile = testing::TempDir() + "vantix-keys-test.json";
    // The final 1 replaces a value already present in the environment.
    setenv("SALVO_ADS_KEYS_FILE", keysFile.c_str(), 1);
    engine::Ads::Install(std::make_unique<RecordingSdk>(seen));
  }
  void TearDown() override {
    // Environment variables belong to the process and outlast the fixture, so they are unset here
    // or later tests would read them.
    unsetenv("SALVO_ADS_KEYS_FILE");
    unsetenv("SALVO_ADS_APP_SECRET");
    std::remove(keysFile.c_str());
    engine::Ads::Install(nullptr);
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }

  // The temporary stream truncates the old file, and closes at the end of the statement, so the
  // text is on disk before Initialize reads it.
  void WriteKeys(const std::string& text) const { std::ofstream(keysFile) << text; }

  std::string keysFile;
  engine::AdsSdkSettings seen;
};

TEST_F(AdsKeysTest, TheEnvironmentWinsOverTheKeysFileWhichWinsOverTheSettingsAndNoneIsLogged) {
  struct Case {
    const char* file;          // null: no file
    const char* secretInEnv;   // null: unset
    const char* key;
    const char* secret;
    bool warns;
  };
  // Precedence is settled per value: in the third row the secret comes from the environment while
  // the key still comes from the file. A key of the wrong type (7) or a file that does not parse
  // falls back to the authored values with a warning, and the environment's secret still wins over
  // a broken file.
  const Case cases[] = {
      {nullptr, nullptr, "authored", "authoredsecret", false},
      {R"({"appKey": "filekey", "appSecret": "filesecret"})", nullptr, "filekey", "filesecret", false},
      {R"({"appKey": "filekey", "appSecret": "filesecret"})", "envsecret", "filekey", "envsecret", false},
      {R"({"appKey": 7})", nullptr, "authored", "authoredsecret", true},
      {"not json", "envsecret", "authored", "envsecret", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    // Removes the previous row's file, so a row without one really runs without one.
    std::remove(keysFile.c_str());
    if (c.file) WriteKeys(c.file);
    if (c.secretInEnv) {
      setenv("SALVO_ADS_APP_SECRET", c.secretInEnv, 1);
    } else {
      unsetenv("SALVO_ADS_APP_SECRET");
    }
    // Without this, the warning or a value logged in an earlier row would count against the next.
    log.Clear();
    // Every row gets a new recorder, which starts out not initialised.
    engine::Ads::Install(std::make_unique<RecordingSdk>(seen));
    ASSERT_TRUE(VantixApp::Initialize());
    EXPECT_EQ(seen.appKey, c.key);
    EXPECT_EQ(seen.gameSecret, c.secret);
    EXPECT_EQ(log.Contains(VantixKeys::kUnreadable), c.warns);
    // "authored" is also the beginning of "authoredsecret", so it stands for both authored values.
    for (const char* value : {"filekey", "filesecret", "envsecret", "authored"}) EXPECT_FALSE(log.Contains(value)) << value;
  }
}

}  // namespace
