#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {

const char* kBodyFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kDisplayFont = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
const char* kIconFont = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t at = 0; at < text.size();) out.push_back(NextCodePoint(text, at));
  return out;
}

TEST(Utf8Test, DecodesEachLengthAndReplacesEveryMalformedByte) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<char32_t> expected;
  };
  const char32_t bad = kReplacementCharacter;
  const std::vector<Case> cases = {
      {"ascii", "Hit!", {'H', 'i', 't', '!'}},
      {"two bytes", "Caf\xc3\xa9", {'C', 'a', 'f', 0xE9}},
      {"three bytes (an icon)", "\xef\x89\x9a", {0xF25A}},
      {"four bytes", "\xf0\x9f\x8e\xaf", {0x1F3AF}},
      {"stray continuation", "a\x80" "b", {'a', bad, 'b'}},
      {"truncated at the end", "a\xef\x89", {'a', bad, bad}},
      {"lead then ascii", "\xe2(x", {bad, '(', 'x'}},
      {"overlong slash", "\xc0\xaf", {bad, bad}},
      {"overlong three bytes", "\xe0\x80\xaf", {bad, bad, bad}},
      {"surrogate", "\xed\xa0\x80", {bad, bad, bad}},
      {"past U+10FFFF", "\xf4\x90\x80\x80", {bad, bad, bad, bad}},
      {"invalid lead", "\xff" "a", {bad, 'a'}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.name;
}

class FontAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(atlas.AddFace(fonts::kBody, kBodyFont));
    ASSERT_TRUE(atlas.AddFace(fonts::kDisplay, kDisplayFont));
    ASSERT_TRUE(atlas.AddFace(fonts::kIcons, kIconFont));
  }
  std::vector<GlyphQuad> Line(std::string_view text, std::string_view face, float pixels = 48.0f) {
    return atlas.Layout(text, face, pixels, Rect{0, 0, 1000, 100}, TextAlignment::MiddleLeft);
  }
  FontAtlas atlas;
  LogCapture log;
};

TEST_F(FontAtlasTest, EachFontLaysOutItsOwnGlyphsAndAnUnknownNameIsTheBodyFont) {
  const float body = atlas.Measure("STAGE 2", fonts::kBody, 48.0f);
  const float display = atlas.Measure("STAGE 2", fonts::kDisplay, 48.0f);
  EXPECT_GT(body, 0.0f);
  EXPECT_GT(display, 0.0f);
  // The display face is a condensed one.
  EXPECT_LT(display, body * 0.8f);
  EXPECT_FLOAT_EQ(atlas.Measure("STAGE 2", "no such font", 48.0f), body);
  EXPECT_FLOAT_EQ(atlas.Measure("STAGE 2", fonts::kBody, 24.0f), body * 0.5f);
  EXPECT_EQ(Line("STAGE 2", fonts::kDisplay).size(), 6u);  // the space has no quad
}

TEST_F(FontAtlasTest, IconsComeFromTheIconFontAndMissingCharactersFromTheBodyFont) {
  // A pointing hand, a coin and a star: one quad each, none of them in the body font.
  EXPECT_EQ(Line("\uf0a6\uf155\uf005", fonts::kIcons).size(), 3u);
  EXPECT_TRUE(Line("\uf0a6", fonts::kBody).empty());
  // Digits and an accented letter are not in the icon font: the body font draws them.
  const std::vector<GlyphQuad> mixed = Line("\uf155 60 Caf\u00e9", fonts::kIcons);
  EXPECT_EQ(mixed.size(), 7u);
  EXPECT_FLOAT_EQ(atlas.Measure("60", fonts::kIcons, 48.0f), atlas.Measure("60", fonts::kBody, 48.0f));
  // Each borrowed glyph is found again, not baked again.
  const int baked = atlas.GlyphCount();
  EXPECT_EQ(Line("\uf155 60 Caf\u00e9", fonts::kIcons).size(), 7u);
  EXPECT_EQ(Line("Caf\u00e960", fonts::kBody).size(), 6u);
  EXPECT_EQ(atlas.GlyphCount(), baked);
  // No face has a private code point past the icons: it lays out as nothing.
  EXPECT_TRUE(Line("\U0010FFFD", fonts::kIcons).empty());
}

TEST_F(FontAtlasTest, GlyphsAreBakedOnceWhenFirstAskedFor) {
  int first = 0, rows = 0;
  EXPECT_FALSE(atlas.TakeChangedRows(first, rows));
  Line("Sunk!", fonts::kDisplay);
  const int baked = atlas.GlyphCount();
  EXPECT_EQ(baked, 5);
  ASSERT_TRUE(atlas.TakeChangedRows(first, rows));
  EXPECT_EQ(first, 0);
  EXPECT_GT(rows, 0);
  Line("Sunk!", fonts::kDisplay, 20.0f);
  EXPECT_EQ(atlas.GlyphCount(), baked);
  EXPECT_FALSE(atlas.TakeChangedRows(first, rows));
  // The glyph's distance field: the middle of the bar of "!" lies well inside the outline.
  const std::vector<GlyphQuad> bang = Line("!", fonts::kDisplay);
  ASSERT_EQ(bang.size(), 1u);
  const int u = static_cast<int>((bang[0].u0 + bang[0].u1) * 0.5f * FontAtlas::kSize);
  const int v = static_cast<int>((bang[0].v0 * 0.3f + bang[0].v1 * 0.7f) * FontAtlas::kSize);
  EXPECT_GT(atlas.Bitmap()[static_cast<std::size_t>(v) * FontAtlas::kSize + static_cast<std::size_t>(u)], 128 + 8);
}

TEST_F(FontAtlasTest, QuadsAreAlignedInTheirRectAndScaleWithThePixelSize) {
  const Rect rect{100, 50, 400, 80};
  const std::vector<GlyphQuad> left = atlas.Layout("Hit!", fonts::kBody, 40.0f, rect, TextAlignment::MiddleLeft);
  const std::vector<GlyphQuad> right = atlas.Layout("Hit!", fonts::kBody, 40.0f, rect, TextAlignment::MiddleRight);
  const std::vector<GlyphQuad> big = atlas.Layout("Hit!", fonts::kBody, 80.0f, rect, TextAlignment::MiddleLeft);
  ASSERT_EQ(left.size(), 4u);
  const float width = atlas.Measure("Hit!", fonts::kBody, 40.0f);
  EXPECT_NEAR(right[0].x0 - left[0].x0, rect.width - width, 1e-3f);
  // A glyph's quad is its ink with the field's spread round it, in pixels of the size asked for.
  EXPECT_NEAR(big[0].x1 - big[0].x0, 2.0f * (left[0].x1 - left[0].x0), 1e-3f);
  EXPECT_LT(left[0].x0, rect.x);  // the spread reaches past the pen
  EXPECT_GT(left[0].y1, left[0].y0);
}

// Every printable ASCII character of the body and display fonts and a hundred icons (far
// more than the game shows) fit into the bitmap.
TEST_F(FontAtlasTest, TheBitmapHoldsEveryFontsCharacters) {
  std::string ascii;
  for (char c = 32; c < 127; ++c) ascii += c;
  std::string icons;
  for (char32_t c = 0xF000; c < 0xF000 + 100; ++c) {
    icons += static_cast<char>(0xE0 | (c >> 12));
    icons += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    icons += static_cast<char>(0x80 | (c & 0x3F));
  }
  Line(ascii, fonts::kBody);
  Line(ascii, fonts::kDisplay);
  Line(icons, fonts::kIcons);
  EXPECT_FALSE(log.Contains("Font atlas is full"));
  EXPECT_LT(atlas.UsedRows(), FontAtlas::kSize);
}

TEST(FontAtlasFileTest, AMissingFileAddsNoFaceAndDrawsNothing) {
  LogCapture log;
  FontAtlas atlas;
  EXPECT_FALSE(atlas.AddFace(fonts::kBody, "/nonexistent/font.ttf"));
  EXPECT_FALSE(atlas.Loaded());
  EXPECT_TRUE(log.Contains("Font not found at '/nonexistent/font.ttf'"));
  EXPECT_TRUE(atlas.Layout("Hit!", fonts::kBody, 20.0f, Rect{0, 0, 100, 20}, TextAlignment::UpperLeft).empty());
}

}  // namespace
