#pragma once
// FontAtlas: the glyphs of a few named fonts (faces) baked on demand as signed distance
// fields (GlyphField.h) into one single-channel bitmap, and the layout of a line of UTF-8 text as textured
// quads scaled to any pixel size. Pure CPU: the GL backend uploads Bitmap() (the rows that
// changed, TakeChangedRows). A glyph is baked the first time a text asks for it, so every
// character the content shows is drawn without a list of them kept anywhere; a code point
// that a face lacks is taken from the first face added (the body font), one that no face
// has is left out. A full bitmap leaves further glyphs out with one warning.
// Distance encoding: a sample s (0..1) lies (s - kEdgeValue) * kDistanceRange atlas pixels
// inside the glyph's outline (negative outside), reaching kSpread pixels either side; one
// atlas pixel is pixels / kBakedPixels screen pixels for text drawn `pixels` high.
// Leaves out wrapping, kerning and shaping (one code point, one glyph).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/GlyphField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

struct GlyphQuad {
  float x0, y0, x1, y1;  // pixels, origin bottom-left
  float u0, v0, u1, v1;  // atlas texture coordinates (v down)
};

class FontAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr float kBakedPixels = 48.0f;  // line height (ascent + descent) of a baked glyph
  static constexpr int kSpread = 8;             // atlas pixels
  static constexpr float kEdgeValue = 128.0f / 255.0f;
  static constexpr float kDistanceRange = 255.0f / (128.0f / kSpread);

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Adds the font file at `path` under `name` (a Text::font name). A file that is missing or
  // no font adds nothing and logs one warning; false then.
  bool AddFace(std::string_view name, const std::string& path);
  bool Loaded() const { return !faces_.empty(); }
  bool HasFace(std::string_view name) const { return FaceIndex(name) >= 0; }

  const std::vector<unsigned char>& Bitmap() const { return bitmap_; }
  // The rows of Bitmap() written since the last call: false when none.
  bool TakeChangedRows(int& firstRow, int& rowCount);
  // What the bitmap holds: glyphs baked (spaces included) and rows used by them.
  int GlyphCount() const { return static_cast<int>(glyphs_.size()); }
  int UsedRows() const { return shelfY_ + shelfHeight_; }

  // Width of the line at `pixels` size in the face `face` (an unknown name is the first face).
  float Measure(std::string_view text, std::string_view face, float pixels);
  // Quads for the text laid out in `rect` by alignment (one line), appended to `out`.
  void Layout(std::string_view text, std::string_view face, float pixels, const Rect& rect, TextAlignment alignment,
              std::vector<GlyphQuad>& out);
  std::vector<GlyphQuad> Layout(std::string_view text, std::string_view face, float pixels, const Rect& rect,
                                TextAlignment alignment);

 private:
  struct Face;
  struct Glyph {
    std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // atlas pixels; empty for a blank glyph
    float xoff = 0.0f, yoff = 0.0f;                // bitmap corner from the pen, baked pixels (y down)
    float xadvance = 0.0f;
    bool present = false;
  };

  int FaceIndex(std::string_view name) const;
  int FaceOrFirst(std::string_view name) const;
  const Glyph& GlyphOf(int face, char32_t codePoint);
  Glyph Bake(int face, char32_t codePoint);
  bool RenderField(const Face& face, int index, int& left, int& top, GlyphFieldSize& size);
  bool Store(const GlyphFieldSize& size, Glyph& glyph);
  bool Place(int width, int height, int& x, int& y);

  std::vector<std::unique_ptr<Face>> faces_;
  std::vector<unsigned char> bitmap_;
  // Every glyph asked for, in the order first asked (an index stays its glyph's), and their
  // keys (face << 32 | code point) in ascending order with the glyph's index, for lookups.
  std::vector<Glyph> glyphs_;
  std::vector<std::pair<std::uint64_t, int>> byKey_;
  static constexpr int kQuickFaces = 4;
  int ascii_[kQuickFaces][128];  // index into glyphs_ of each face's ASCII glyphs, or -1
  std::vector<unsigned char> fineCoverage_, field_;  // scratch of Bake
  GlyphFieldScratch fieldScratch_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int changedFirst_ = kSize, changedLast_ = -1;
  bool warnedFull_ = false;
};

}  // namespace engine
