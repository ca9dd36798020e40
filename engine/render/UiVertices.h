#pragma once
// UiVertices: the interface's triangles as the UI shader takes them, built on the CPU from a
// DrawList's quads, text runs and ring segments in drawing order. Each vertex carries what
// its fragment needs to shape itself, so the whole interface stays one draw call:
//   Solid   a plain colour (an image without a look);
//   Box     a rounded rectangle by its distance function: corners, inner outline and the
//           vertical gradient; a filled image's triangles are cut by its whole rectangle's
//           shape, so a bar's fill stays inside the rounded panel;
//   Shadow  the same shape, moved and softened, drawn before its image;
//   Glyph   a text glyph from the font atlas's distance field, with an outline outside it
//           (at most as wide as the field reaches: 7/48 of the text's pixel size);
//   Ring    an annular sector by its distance function (round at any size: the triangles
//           only need to cover it), with an outline along its edges.
// Screen pixels throughout, origin bottom-left, straight (not premultiplied) alpha.

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/Color.h"

namespace engine {

enum class UiShape { Solid = 0, Glyph = 1, Box = 2, Shadow = 3, Ring = 4 };

// 52 bytes (colours in 8-bit channels): the interface is built again every frame and
// uploaded whenever it changes.
struct UiVertex {
  float x = 0.0f, y = 0.0f;  // pixels
  // Glyph: atlas coordinates. Box, Shadow, Ring: pixels from the shape's centre.
  float u = 0.0f, v = 0.0f;
  // Box and Shadow: half width, half height, corner radius, softness (pixels).
  // Glyph: screen pixels per atlas pixel. Ring: outer and inner radius (pixels), start and
  // end angle (radians clockwise from up).
  float shape[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 0.0f;  // pixels
  float gradient = 1.0f;      // Box: the lower edge's colour factor
  float kind = 0.0f;          // UiShape
  std::uint8_t color[4] = {255, 255, 255, 255};  // 8-bit channels
  std::uint8_t outlineColor[4] = {0, 0, 0, 0};

  void SetColor(Color c) { Pack(c, color); }
  void SetOutlineColor(Color c) { Pack(c, outlineColor); }
  static void Pack(Color c, std::uint8_t out[4]);

  bool operator==(const UiVertex&) const = default;
};

// Scratch the builders keep between calls (for its capacity).
struct UiVertexScratch {
  std::vector<Vector2> fill;
  std::vector<GlyphQuad> glyphs;
};

void AppendQuadVertices(const UiQuad& quad, std::vector<UiVertex>& out, UiVertexScratch& scratch);
void AppendTextVertices(const TextRun& run, FontAtlas& font, std::vector<UiVertex>& out, UiVertexScratch& scratch);
void AppendRingVertices(const UiRing& ring, std::vector<UiVertex>& out);
// Every UI element of the list in drawing order.
void BuildUiVertices(const DrawList& list, FontAtlas& font, std::vector<UiVertex>& out, UiVertexScratch& scratch);

// The ring's steps along its arc: enough that its straight-edged triangles, pushed out to
// cover the round edge, stay within a few pixels of it (the shader rounds the rest).
int RingSteps(float outerRadius, float spanDegrees);
// Whether an image's look needs the Box shape (a plain look is a Solid rectangle).
bool HasShape(const ImageLook& look);

}  // namespace engine
