/*
 * Runs the start-up content check on the shipped content, which must pass, and on a broken set,
 * whose two expected problems must both appear in the text it writes.
 */
#include <sstream>

#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "tests/support/EngineTest.h"

namespace {

class ShippedContentTest : public salvo_test::EngineTest {
 protected:
  void TearDown() override {
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(ShippedContentTest, TheShippedContentIsValid) {
  engine::AssetDatabase::SetContentRoot(SALVO_TEST_CONTENT_DIR);
  std::ostringstream out;
  EXPECT_TRUE(salvo::CheckContent(out)) << out.str();
}

TEST_F(ShippedContentTest, BrokenContentIsRefusedWithOneLinePerProblem) {
  engine::AssetDatabase::SetContentRoot("/nonexistent-content-root");
  // The only file given has a number where a boolean belongs, and HandyPrefsSettings is absent, so
  // the check must go on past its first problem to report both.
  engine::AssetDatabase::AddFile("Zarn/EventisSettings.json", R"({"type": "EventisSettings", "isLogging": 1})");
  std::ostringstream out;
  EXPECT_FALSE(salvo::CheckContent(out));
  std::string text = out.str();
  EXPECT_NE(text.find("Zarn/EventisSettings.json: /isLogging: expected a boolean, found a number"), std::string::npos)
      << text;
  EXPECT_NE(text.find("missing file: no asset of type HandyPrefsSettings"), std::string::npos) << text;
}

}  // namespace
