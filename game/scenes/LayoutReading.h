#pragma once
// Checked reading of the values layout records are made of: colours, sizes, anchors and texts.
// Each leaves `out` untouched when the key is absent (the record's initialiser stays the
// default) and records one problem naming the JSON path, the value and the allowed range when
// the value is unusable; `out` then keeps its default too.

#include <string>
#include <string_view>

#include "engine/assets/ContentReader.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"

class LayoutReading {
 public:
  // Three or four channels (alpha defaults to 1), each within 0..1.
  static void ReadColor(engine::ContentReader& reader, std::string_view key, engine::Color& out);
  // Two numbers, each within 0..1 (a point of the parent's rectangle).
  static void ReadFraction(engine::ContentReader& reader, std::string_view key, engine::Vector2& out);
  // Two numbers, neither below 0.
  static void ReadSize(engine::ContentReader& reader, std::string_view key, engine::Vector2& out);
  // Three numbers, each above 0 (a mesh's box).
  static void ReadPositiveSize(engine::ContentReader& reader, std::string_view key, engine::Vector3& out);
  // A string that must not be empty when given.
  static void ReadText(engine::ContentReader& reader, std::string_view key, std::string& out);
  // A number as content problems write it ("0.5", "-3").
  static std::string Describe(float value);
};
