// The colour offers' content check: every offer names a skin record, its swatch is a colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ContentProblems.h"
#include "game/meta/SkinShop.h"
#include "game/records/PlayerSkinData.h"
#include "tests/support/EngineTest.h"

namespace {

class SkinShopTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The registered types let the database check a file by its "type" field. The registry is
    // static, so TearDown clears it for the tests that follow.
    engine::AssetTypes::Register<PlayerSkinData>();
    engine::AssetTypes::Register<SkinShop>();
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("Blue.json", R"({"type": "PlayerSkinData", "name": "Blue", "flag": "F", "materials": []})");
  }
  void TearDown() override {
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(SkinShopTest, AnOfferOfNoSkinRecordOrWithoutAColourIsAProblem) {
  // Offers count from 0. Offer 0 is correct and must give no line, offer 1 names a skin that has
  // no record, and offer 2 names a known skin but has two colour numbers instead of four.
  engine::AssetDatabase::AddFile("SkinShop.json", R"({"type": "SkinShop", "name": "SkinShop", "offers": [
      {"skin": "Blue", "price": 0, "color": [0.2, 0.4, 0.8, 1]},
      {"skin": "Purple", "price": 300, "color": [0.5, 0.2, 0.6, 1]},
      {"skin": "Blue", "price": 10, "color": [0.5, 0.2]}]})");
  // The whole list is compared, order included: the malformed colour of offer 2 comes before the
  // unknown skin of offer 1.
  EXPECT_EQ(engine::AssetDatabase::Validate().Lines(),
            (std::vector<std::string>{"SkinShop.json: /offers/2/color: a colour is four numbers: red, green, blue, opacity",
                                      "SkinShop.json: /offers/1/skin: unknown PlayerSkinData \"Purple\""}));
}

}  // namespace
