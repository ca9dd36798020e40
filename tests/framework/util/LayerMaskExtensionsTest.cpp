/*
 * Checks the conversions between layer names, layer numbers and 32-bit masks, where layer n is bit
 * n. Names go through the global layer table, which the fixture fills with two extra names before
 * a test and restores afterwards. The remaining cases combine masks and turn them back into names.
 */
#include "framework/util/LayerMaskExtensions.h"

#include <gtest/gtest.h>

using engine::LayerMask;
using engine::Layers;

namespace {

class LayerMaskExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Layers::ResetToDefaults();  // 0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI
    Layers::SetName(8, "Field");
    Layers::SetName(31, "Last");
  }
  void TearDown() override { Layers::ResetToDefaults(); }
};

TEST_F(LayerMaskExtensionsTest, NamesSetTheirLayerBitsAndUnknownNamesBit31) {
  EXPECT_EQ(LayerMaskExtensions::NamesToMask({"Water", "Default"}), (1u << 4) | 1u);
  EXPECT_EQ(LayerMaskExtensions::Create({"Field"}), 1u << 8);
  // An unknown name gives the same bit as layer number -1, so the result cannot be told apart from
  // a real layer 31, which this fixture names "Last".
  EXPECT_EQ(LayerMaskExtensions::Create({"NoSuchLayer"}), 1u << 31);
  EXPECT_EQ(LayerMaskExtensions::Create({""}), 1u << 31);
  std::vector<std::string> names{"UI", "Field"};
  EXPECT_EQ(LayerMaskExtensions::Create(names), (1u << 5) | (1u << 8));
  EXPECT_EQ(LayerMaskExtensions::Create(std::vector<std::string>{}), 0u);
}

TEST_F(LayerMaskExtensionsTest, NumbersAreTakenModulo32) {
  EXPECT_EQ(LayerMaskExtensions::LayerNumbersToMask({0, 4}), 0b10001u);
  // 32 wraps to bit 0, 33 to bit 1 and 63 to bit 31.
  EXPECT_EQ(LayerMaskExtensions::Create({32, 33, 63}), 1u | 2u | (1u << 31));
  EXPECT_EQ(LayerMaskExtensions::Create({-1}), 1u << 31);
  EXPECT_EQ(LayerMaskExtensions::Create(std::vector<int>{0}), 1u);
}

TEST_F(LayerMaskExtensionsTest, InverseAddAndRemove) {
  LayerMask water = LayerMaskExtensions::Create({"Water"});
  EXPECT_EQ(LayerMaskExtensions::Inverse(water), ~(1u << 4));
  LayerMask both = LayerMaskExtensions::AddToMask(water, {"UI"});
  EXPECT_EQ(both, (1u << 4) | (1u << 5));
  EXPECT_EQ(LayerMaskExtensions::AddToMask(both, {"Water"}), both);
  EXPECT_EQ(LayerMaskExtensions::RemoveFromMask(both, {"Water"}), 1u << 5);
  // Removing a layer that is not in the mask leaves it unchanged.
  EXPECT_EQ(LayerMaskExtensions::RemoveFromMask(both, std::vector<std::string>{"Field"}), both);
  EXPECT_EQ(LayerMaskExtensions::RemoveFromMask(Layers::All, {"Unknown"}), ~(1u << 31));
}

TEST_F(LayerMaskExtensionsTest, MaskToNamesListsNamedLayersInAscendingBitOrder) {
  // The names are given out of order on purpose: the output order must come from the bits.
  LayerMask mask = LayerMaskExtensions::Create({"Last", "Field", "UI", "Default"});
  mask |= 1u << 3;  // unnamed layer
  using Names = std::vector<std::string>;
  EXPECT_EQ(LayerMaskExtensions::MaskToNames(mask), (Names{"Default", "UI", "Field", "Last"}));
  EXPECT_EQ(LayerMaskExtensions::MaskToNames(0), Names{});
  EXPECT_EQ(LayerMaskExtensions::MaskToString(mask), "Default, UI, Field, Last");
  EXPECT_EQ(LayerMaskExtensions::MaskToString(mask, "|"), "Default|UI|Field|Last");
  // A mask holding only unnamed layers yields an empty text, just as an empty mask yields no
  // names.
  EXPECT_EQ(LayerMaskExtensions::MaskToString(1u << 3), "");
}

}  // namespace
