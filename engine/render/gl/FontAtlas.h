#pragma once
// FontAtlas: the printable ASCII glyphs of one TrueType font baked into a single-channel
// bitmap at a fixed pixel size (stb_truetype), and the layout of a line of text as textured
// quads scaled to any pixel size. Pure CPU: the GL backend uploads Bitmap(). A font file that
// cannot be read leaves the atlas empty (Loaded() false) and logs one warning.
// Leaves out wrapping, kerning and characters outside ASCII 32..126 (drawn as nothing).

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

struct GlyphQuad {
  float x0, y0, x1, y1;  // pixels, origin bottom-left
  float u0, v0, u1, v1;  // atlas texture coordinates (v down)
};

class FontAtlas {
 public:
  static constexpr int kSize = 512;
  static constexpr float kBakedPixels = 48.0f;

  bool Load(const std::string& ttfPath);
  bool Loaded() const { return loaded_; }
  const std::vector<unsigned char>& Bitmap() const { return bitmap_; }

  // Width of the line at `pixels` size.
  float Measure(std::string_view text, float pixels) const;
  // Quads for the text laid out in `rect` by alignment (one line).
  std::vector<GlyphQuad> Layout(std::string_view text, float pixels, const Rect& rect, TextAlignment alignment) const;
  // The same, appended to `out`.
  void Layout(std::string_view text, float pixels, const Rect& rect, TextAlignment alignment,
              std::vector<GlyphQuad>& out) const;

 private:
  struct Glyph {
    unsigned short x0, y0, x1, y1;
    float xoff, yoff, xadvance;
  };
  std::vector<unsigned char> bitmap_;
  std::vector<Glyph> glyphs_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  bool loaded_ = false;
};

}  // namespace engine
