/*
 * Turns UTF-8 text into quads that point into one shared bitmap. Measure and Layout look up each
 * code point through GlyphOf, which on a first request has Bake render the distance field, Store
 * copy it into the bitmap, and the glyph lists remember the outcome, failures included. Store also
 * widens the span of changed rows that TakeChangedRows hands out and resets. Until a face is
 * added, measuring gives 0 and layout adds no quads.
 */
#include "engine/render/FontAtlas.h"

#include <algorithm>
#include <cstring>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/assets/FileText.h"
#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace engine {

struct FontAtlas::Face {
  std::string name;
  std::vector<unsigned char> data;  // stbtt reads from it for the face's lifetime
  stbtt_fontinfo info{};
  float scale = 0.0f;               // font units -> baked pixels
  float ascent = 0.0f, descent = 0.0f;  // baked pixels, both positive
};

namespace {

constexpr int kGap = 1;  // atlas pixels between glyphs, so linear sampling never bleeds

// Division rounded down for negative a too, where plain C++ division rounds towards zero: -5 over
// 4 gives -((5 + 3) / 4) = -2, not -1. Glyph boxes start left of the pen or above the baseline, so
// negative input is normal. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::uint64_t KeyOf(int face, char32_t codePoint) {
  return (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint64_t>(codePoint);
}

}  // namespace

// A frame that shows new characters bakes them; room for a few hundred is taken at once.
FontAtlas::FontAtlas() : bitmap_(static_cast<std::size_t>(kSize) * kSize, 0) {
  // -1 marks an ASCII glyph not yet looked up; 0 is a valid index.
  glyphs_.reserve(512);
  byKey_.reserve(512);
  for (auto& face : ascii_) std::fill(std::begin(face), std::end(face), -1);
}

// Defined here because destroying the unique_ptrs needs the complete Face, which the header only
// declares.
FontAtlas::~FontAtlas() = default;

bool FontAtlas::AddFace(std::string_view name, const std::string& path) {
  auto face = std::make_unique<Face>();
  face->name = std::string(name);
  std::string bytes;
  ReadFileText(path, bytes);
  face->data.assign(bytes.begin(), bytes.end());
  // A failed read leaves no bytes, so it takes the same path as data that is no font.
  const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    Log::Warning("Font not found at '" + path + "': text in it is not drawn");
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
  // The scale makes ascent plus descent equal kBakedPixels. With font units 1600 and -400 it is 48
  // / 2000 = 0.024, giving an ascent of 38.4 and a descent of 9.6.
  face->scale = stbtt_ScaleForPixelHeight(&face->info, kBakedPixels);
  face->ascent = static_cast<float>(ascent) * face->scale;
  face->descent = static_cast<float>(-descent) * face->scale;
  faces_.push_back(std::move(face));
  return true;
}

int FontAtlas::FaceIndex(std::string_view name) const {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i]->name == name) return static_cast<int>(i);
  }
  return -1;
}

// Gives 0 even when there are no faces, so callers check faces_ before indexing with it.
int FontAtlas::FaceOrFirst(std::string_view name) const { return std::max(0, FaceIndex(name)); }

bool FontAtlas::TakeChangedRows(int& firstRow, int& rowCount) {
  if (changedLast_ < changedFirst_) return false;
  firstRow = changedFirst_;
  rowCount = changedLast_ - changedFirst_ + 1;
  // First above last means nothing changed, and lets the min and max in Store start a new span.
  // There is one span only: writes to rows 0-9 and 40-59 are reported as 60 rows from 0.
  changedFirst_ = kSize;
  changedLast_ = -1;
  return true;
}

// Shelf packing: glyphs go left to right along a shelf as high as its tallest glyph, and a
// glyph that does not fit starts the next shelf.
bool FontAtlas::Place(int width, int height, int& x, int& y) {
  if (width + kGap > kSize) return false;
  if (shelfX_ + width + kGap > kSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // The shelf may already have moved on when a tall glyph is refused; a shorter one can still fit
  // later.
  if (shelfY_ + height + kGap > kSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height + kGap);
  return true;
}

// The glyph's distance field into field_, and where its corner lies from the pen (baked
// pixels, y down): the ink rasterised finely with a spread of empty pixels round it.
bool FontAtlas::RenderField(const Face& face, int index, int& left, int& top, GlyphFieldSize& size) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  constexpr int kFine = GlyphField::kOversample;
  const float fineScale = face.scale * static_cast<float>(kFine);
  stbtt_GetGlyphBitmapBox(&face.info, index, fineScale, fineScale, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return false;
  // Rounds the fine box outwards to whole atlas pixels, then adds the spread. If kFine were 4, x0
  // = -5 and x1 = 30 would give left = -2 - 8 = -10 and a width of 8 + 8 + 10 = 26.
  left = FloorDiv(x0, kFine) - kSpread;
  top = FloorDiv(y0, kFine) - kSpread;
  size = {FloorDiv(x1 + kFine - 1, kFine) + kSpread - left, FloorDiv(y1 + kFine - 1, kFine) + kSpread - top};
  const int fineWidth = size.width * kFine;
  // Zeroed for each glyph, since the rasteriser writes only the ink's own box and the scratch
  // still holds the previous glyph.
  fineCoverage_.assign(static_cast<std::size_t>(fineWidth) * static_cast<std::size_t>(size.height * kFine), 0);
  unsigned char* ink = fineCoverage_.data() + static_cast<std::ptrdiff_t>(y0 - top * kFine) * fineWidth + (x0 - left * kFine);
  stbtt_MakeGlyphBitmap(&face.info, ink, x1 - x0, y1 - y0, fineWidth, fineScale, fineScale, index);
  // 128 / kSpread is 16 byte values per atlas pixel, the slope that kDistanceRange undoes: a byte
  // of 144 lies (144 - 128) / 16 = 1 pixel inside the outline.
  GlyphField::FromCoverage(fineCoverage_, size, 128.0f / kSpread, field_, fieldScratch_);
  return true;
}

// field_ into a free place of the bitmap, recorded in the glyph: false when it is full.
bool FontAtlas::Store(const GlyphFieldSize& size, Glyph& glyph) {
  int x = 0, y = 0;
  if (!Place(size.width, size.height, x, y)) {
    if (!warnedFull_) Log::Warning("Font atlas is full: some characters are not drawn");
    warnedFull_ = true;
    return false;
  }
  for (int row = 0; row < size.height; ++row) {
    std::memcpy(&bitmap_[static_cast<std::size_t>(y + row) * kSize + static_cast<std::size_t>(x)],
                &field_[static_cast<std::size_t>(row) * static_cast<std::size_t>(size.width)],
                static_cast<std::size_t>(size.width));
  }
  // x1 and y1 are exclusive, while changedLast_ below is the last row written, hence its - 1.
  glyph.x0 = static_cast<std::uint16_t>(x);
  glyph.y0 = static_cast<std::uint16_t>(y);
  glyph.x1 = static_cast<std::uint16_t>(x + size.width);
  glyph.y1 = static_cast<std::uint16_t>(y + size.height);
  changedFirst_ = std::min(changedFirst_, y);
  changedLast_ = std::max(changedLast_, y + size.height - 1);
  return true;
}

FontAtlas::Glyph FontAtlas::Bake(int faceIndex, char32_t codePoint) {
  const Face& face = *faces_[static_cast<std::size_t>(faceIndex)];
  Glyph glyph;
  const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codePoint));
  // Index 0 is the font's missing glyph; leaving present false lets GlyphOf turn to the first
  // face.
  if (index == 0) return glyph;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
  // Set before rendering, so a blank glyph or one the full bitmap refuses still moves the pen and
  // is not sought in the first face.
  glyph.present = true;
  glyph.xadvance = static_cast<float>(advance) * face.scale;
  int left = 0, top = 0;
  GlyphFieldSize size;
  // A blank glyph (a space) is an advance only.
  if (!RenderField(face, index, left, top, size) || !Store(size, glyph)) return glyph;
  glyph.xoff = static_cast<float>(left);
  glyph.yoff = static_cast<float>(top);
  return glyph;
}

// The returned reference points into glyphs_, so it holds only until a later call adds a glyph.
const FontAtlas::Glyph& FontAtlas::GlyphOf(int face, char32_t codePoint) {
  const bool quick = codePoint < 128 && face < kQuickFaces;
  if (quick && ascii_[face][codePoint] >= 0) return glyphs_[static_cast<std::size_t>(ascii_[face][codePoint])];
  const std::uint64_t key = KeyOf(face, codePoint);
  auto place = [this, key] {
    return std::lower_bound(byKey_.begin(), byKey_.end(), key,
                            [](const std::pair<std::uint64_t, int>& entry, std::uint64_t k) { return entry.first < k; });
  };
  auto at = place();
  int index = 0;
  if (at != byKey_.end() && at->first == key) {
    index = at->second;
  } else {
    Glyph glyph = Bake(face, codePoint);
    // The body font's glyph may join the lists first: the place is looked for again after it.
    if (!glyph.present && face != 0) glyph = GlyphOf(0, codePoint);
    index = static_cast<int>(glyphs_.size());
    // A borrowed glyph is stored again under this face's key, sharing the same atlas pixels; one
    // found nowhere is stored with no advance, so it is not baked again.
    glyphs_.push_back(glyph);
    byKey_.insert(place(), {key, index});
  }
  if (quick) ascii_[face][codePoint] = index;
  return glyphs_[static_cast<std::size_t>(index)];
}

float FontAtlas::Measure(std::string_view text, std::string_view faceName, float pixels) {
  if (faces_.empty()) return 0.0f;
  const int face = FaceOrFirst(faceName);
  float width = 0.0f;
  for (std::size_t at = 0; at < text.size();) width += GlyphOf(face, NextCodePoint(text, at)).xadvance;
  return width * pixels / kBakedPixels;
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view text, std::string_view face, float pixels, const Rect& rect,
                                         TextAlignment alignment) {
  std::vector<GlyphQuad> quads;
  Layout(text, face, pixels, rect, alignment, quads);
  return quads;
}

void FontAtlas::Layout(std::string_view text, std::string_view faceName, float pixels, const Rect& rect,
                       TextAlignment alignment, std::vector<GlyphQuad>& quads) {
  // Written as a negation so that a NaN size is turned away as well.
  if (faces_.empty() || !(pixels > 0.0f)) return;
  const int faceIndex = FaceOrFirst(faceName);
  const Face& face = *faces_[static_cast<std::size_t>(faceIndex)];
  const float s = pixels / kBakedPixels;
  const float width = Measure(text, faceName, pixels);
  const float lineHeight = (face.ascent + face.descent) * s;
  // The alignment's value is read as row * 3 + column, rows from the top and columns from the
  // left: 5 is column 2, row 1, so right-aligned and vertically centred.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  float x = rect.x + (column == 0 ? 0.0f : column == 1 ? (rect.width - width) * 0.5f : rect.width - width);
  // Screen y grows upwards, and top is the line's upper edge. A 20 pixel line centred in a rect at
  // y 100, 40 high, gets 100 + 30 = 130, leaving 10 pixels above and below.
  const float top = row == 0 ? rect.y + rect.height
                    : row == 1 ? rect.y + (rect.height + lineHeight) * 0.5f
                               : rect.y + lineHeight;
  const float baseline = top - face.ascent * s;
  const float inv = 1.0f / static_cast<float>(kSize);
  for (std::size_t at = 0; at < text.size();) {
    const Glyph& g = GlyphOf(faceIndex, NextCodePoint(text, at));
    if (g.x1 > g.x0) {
      GlyphQuad q;
      q.x0 = x + g.xoff * s;
      q.x1 = q.x0 + static_cast<float>(g.x1 - g.x0) * s;
      // yoff counts downwards from the baseline, so it is subtracted: -30 at s = 0.5 puts the
      // quad's top 15 pixels above the baseline.
      q.y1 = baseline - g.yoff * s;
      q.y0 = q.y1 - static_cast<float>(g.y1 - g.y0) * s;
      q.u0 = g.x0 * inv;
      q.u1 = g.x1 * inv;
      q.v0 = g.y1 * inv;  // bottom of the glyph
      q.v1 = g.y0 * inv;
      quads.push_back(q);
    }
    x += g.xadvance * s;
  }
}

}  // namespace engine
