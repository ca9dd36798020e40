/*
 * Turns fine glyph coverage into bytes that tell how far each field pixel lies from the outline
 * and on which side. FromCoverage marks the bitmap twice, with the inside pixels at 0 and then
 * with the outside ones, and SquaredDistances replaces each grid by squared distances, running
 * Transform1D down the columns and then along the rows. The two results join into one signed
 * distance, sampled at field pixel centres and scaled to a byte.
 */
#include "engine/render/GlyphField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Finite, not infinity: the crossing of two far entries subtracts one from the other, and infinity
// minus infinity is NaN.
constexpr float kFar = 1e12f;

// The squared distance transform of one line (Felzenszwalb and Huttenlocher): out[q] is the
// least (q - p)^2 + f[p] over p. `v` and `z` are scratch of n and n + 1 entries.
void Transform1D(const float* f, int n, float* out, int* v, float* z) {
  // Where the parabolas rooted at q and p cross; right of it the later one, q, is lower. With f at
  // 0 for both 0 and 2, it is (4 - 0) / 4 = 1.
  auto meet = [f](int q, int p) {
    const float fq = f[q] + static_cast<float>(q) * static_cast<float>(q);
    const float fp = f[p] + static_cast<float>(p) * static_cast<float>(p);
    return (fq - fp) / (2.0f * static_cast<float>(q - p));
  };
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<float>::infinity();
  z[1] = std::numeric_limits<float>::infinity();
  for (int q = 1; q < n; ++q) {
    // A parabola already undercut where its stretch begins is nowhere the lowest, so it is
    // dropped. z[0] is minus infinity, which ends the loop before k falls below 0.
    float s = meet(q, v[k]);
    while (s <= z[k]) s = meet(q, v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<float>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < static_cast<float>(q)) ++k;
    const float d = static_cast<float>(q - v[k]);
    out[q] = d * d + f[v[k]];
  }
}

// Squared distances, in fine pixels, from every pixel to the nearest one at 0 (the others far).
void SquaredDistances(std::vector<float>& grid, int width, int height, GlyphFieldScratch& scratch) {
  const auto longest = static_cast<std::size_t>(std::max(width, height));
  std::vector<float>& line = scratch.line;
  std::vector<float>& out = scratch.out;
  std::vector<float>& z = scratch.z;
  std::vector<int>& v = scratch.v;
  line.resize(longest);
  out.resize(longest);
  z.resize(longest + 1);
  v.resize(longest);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) line[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y * width + x)];
    Transform1D(line.data(), height, out.data(), v.data(), z.data());
    for (int y = 0; y < height; ++y) grid[static_cast<std::size_t>(y * width + x)] = out[static_cast<std::size_t>(y)];
  }
  for (int y = 0; y < height; ++y) {
    float* row = &grid[static_cast<std::size_t>(y * width)];
    Transform1D(row, width, out.data(), v.data(), z.data());
    // Copied back only now, since the transform reads its input while writing its output; `out`
    // may be longer than a row.
    std::copy(out.begin(), out.begin() + width, row);
  }
}

}  // namespace

void GlyphField::FromCoverage(const std::vector<unsigned char>& coverage, GlyphFieldSize size, float perPixel,
                              std::vector<unsigned char>& field, GlyphFieldScratch& scratch) {
  const int fineWidth = size.width * kOversample, fineHeight = size.height * kOversample;
  const std::size_t count = static_cast<std::size_t>(fineWidth) * static_cast<std::size_t>(fineHeight);
  std::vector<float>& toInside = scratch.toInside;
  std::vector<float>& toOutside = scratch.toOutside;
  toInside.resize(count);
  toOutside.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const bool inside = coverage[i] >= 128;
    toInside[i] = inside ? 0.0f : kFar;
    toOutside[i] = inside ? kFar : 0.0f;
  }
  SquaredDistances(toInside, fineWidth, fineHeight, scratch);
  SquaredDistances(toOutside, fineWidth, fineHeight, scratch);
  // The outline lies half a fine pixel from the centres on either side of it.
  auto signedAt = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y * fineWidth + x);
    // Positive inside: a pixel next to the outline has squared distance 1, so it reads 0.5 inside
    // and -0.5 outside.
    return toOutside[i] > 0.0f ? std::sqrt(toOutside[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
  };
  field.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), 0);
  constexpr int kMiddle = kOversample / 2;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const int fx = x * kOversample + kMiddle, fy = y * kOversample + kMiddle;
      // A field pixel's centre is the corner shared by four fine pixels, so their mean is taken.
      // Two at 0.5 and two at -0.5 give 0, stored as 128.
      const float fine = 0.25f * (signedAt(fx - 1, fy - 1) + signedAt(fx, fy - 1) + signedAt(fx - 1, fy) + signedAt(fx, fy));
      const float value = 128.0f + fine / kOversample * perPixel;
      field[static_cast<std::size_t>(y * size.width + x)] = static_cast<unsigned char>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    }
  }
}

}  // namespace engine
