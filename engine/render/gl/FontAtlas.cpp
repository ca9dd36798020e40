/*
 * Bakes a font into one bitmap with a glyph table, then turns text into quads by scaling those
 * baked metrics. Load() must succeed first; until then Measure() gives 0 and Layout() adds
 * nothing. Layout() uses Measure() to align the line, so both must skip the same characters.
 */
#include "engine/render/gl/FontAtlas.h"


#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/assets/FileText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kFirst = 32;
constexpr int kCount = 95;
}  // namespace

bool FontAtlas::Load(const std::string& ttfPath) {
  // Cleared first, so a failed reload also leaves the atlas unloaded.
  loaded_ = false;
  std::string bytes;
  ReadFileText(ttfPath, bytes);
  std::vector<unsigned char> ttf(bytes.begin(), bytes.end());
  if (ttf.empty() || stbtt_GetFontOffsetForIndex(ttf.data(), 0) < 0) {
    Log::Warning("Font not found at '" + ttfPath + "': text is not drawn");
    return false;
  }
  std::vector<stbtt_bakedchar> baked(kCount);
  bitmap_.assign(static_cast<std::size_t>(kSize * kSize), 0);
  if (stbtt_BakeFontBitmap(ttf.data(), 0, kBakedPixels, bitmap_.data(), kSize, kSize, kFirst, kCount, baked.data()) == 0) {
    Log::Warning("Font not found at '" + ttfPath + "': text is not drawn");
    return false;
  }
  stbtt_fontinfo info;
  stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixels);
  ascent_ = static_cast<float>(ascent) * scale;
  // TrueType descent is normally negative, below the baseline; negated, it adds to the ascent to
  // give the line height.
  descent_ = static_cast<float>(-descent) * scale;
  glyphs_.clear();
  // Glyphs sit in character order from kFirst, so 'A' (65) is entry 33.
  for (const stbtt_bakedchar& b : baked) glyphs_.push_back({b.x0, b.y0, b.x1, b.y1, b.xoff, b.yoff, b.xadvance});
  loaded_ = true;
  return true;
}

float FontAtlas::Measure(std::string_view text, float pixels) const {
  if (!loaded_) return 0.0f;
  float width = 0.0f;
  for (unsigned char c : text) {
    if (c >= kFirst && c < kFirst + kCount) width += glyphs_[c - kFirst].xadvance;
  }
  // Advances are in baked pixels: a sum of 100 at size 24 gives 100 * 24 / 48 = 50.
  return width * pixels / kBakedPixels;
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view text, float pixels, const Rect& rect,
                                         TextAlignment alignment) const {
  std::vector<GlyphQuad> quads;
  Layout(text, pixels, rect, alignment, quads);
  return quads;
}

void FontAtlas::Layout(std::string_view text, float pixels, const Rect& rect, TextAlignment alignment,
                       std::vector<GlyphQuad>& quads) const {
  if (!loaded_ || pixels <= 0.0f) return;
  float s = pixels / kBakedPixels;
  float width = Measure(text, pixels);
  float lineHeight = (ascent_ + descent_) * s;
  // The alignment's value is read as a 3 by 3 table: 5 gives column 2 (right) and row 1 (middle).
  int column = static_cast<int>(alignment) % 3;
  int row = static_cast<int>(alignment) / 3;
  float x = rect.x + (column == 0 ? 0.0f : column == 1 ? (rect.width - width) * 0.5f : rect.width - width);
  // For the middle row, a height of 100 and a line of 20 put the top at 60, leaving 40 above and
  // below.
  float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + lineHeight) * 0.5f : rect.y + lineHeight;
  float baseline = top - ascent_ * s;
  const float inv = 1.0f / static_cast<float>(kSize);
  for (unsigned char c : text) {
    if (c < kFirst || c >= kFirst + kCount) continue;
    const Glyph& g = glyphs_[c - kFirst];
    GlyphQuad q;
    q.x0 = x + g.xoff * s;
    q.x1 = q.x0 + static_cast<float>(g.x1 - g.x0) * s;
    // stb_truetype measures yoff downwards from the baseline, while the screen's y goes up, hence
    // the subtraction.
    q.y1 = baseline - g.yoff * s;
    q.y0 = q.y1 - static_cast<float>(g.y1 - g.y0) * s;
    q.u0 = g.x0 * inv;
    q.u1 = g.x1 * inv;
    q.v0 = g.y1 * inv;  // bottom of the glyph
    q.v1 = g.y0 * inv;
    quads.push_back(q);
    // The pen moves by the advance, not the glyph's box, so a space still takes room.
    x += g.xadvance * s;
  }
}

}  // namespace engine
