#pragma once
// Rect: an axis-aligned rectangle given by its lower-left corner and its size, in whatever
// 2D units its user states (screen pixels with the origin at the bottom-left, or canvas
// units). A negative size is kept as given; Contains then holds for no point. Leaves out
// rotation, intersection and union.

#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included on all four sides.
  constexpr bool Contains(Vector2 p) const {
    return width >= 0.0f && height >= 0.0f && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
