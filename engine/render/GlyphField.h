#pragma once
// GlyphField: a glyph's signed distance field from its coverage bitmap, for outlines that
// need not be lines and quadratic curves only (OpenType's cubic curves included). The
// glyph is rasterised kOversample times finer than the field, the distance of every fine
// pixel to the nearest pixel across the outline is found by an exact Euclidean distance
// transform, and each field pixel takes the distance at its centre.

#include <vector>

namespace engine {

struct GlyphFieldSize {
  int width = 0, height = 0;  // field pixels
};

// Working memory of FromCoverage, kept by its caller between glyphs for its capacity.
struct GlyphFieldScratch {
  std::vector<float> toInside, toOutside, line, out, z;
  std::vector<int> v;
};

class GlyphField {
 public:
  static constexpr int kOversample = 2;

  // `coverage` is the fine bitmap (width * kOversample by height * kOversample, 0..255, a
  // value of 128 or more inside the glyph). Writes width * height samples to `field`: 128
  // on the outline, `perPixel` more per field pixel inside it (less outside), clamped to
  // 0..255.
  static void FromCoverage(const std::vector<unsigned char>& coverage, GlyphFieldSize size, float perPixel,
                           std::vector<unsigned char>& field, GlyphFieldScratch& scratch);
};

}  // namespace engine
