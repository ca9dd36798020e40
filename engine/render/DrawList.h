#pragma once
// DrawList: everything one frame draws, built from the scene in plain C++ (SceneDrawList.h)
// and consumed by a drawing backend (gl/GlRenderer.h). In drawing order: clear to the sky
// colour (which a backend may shade into a gradient), the meshes (depth tested, one directional light), the water grid, then the
// world-space canvases projected onto the screen (farthest first) and the screen-space
// canvases in ascending sortOrder, each in hierarchy order (later on top).
// Mesh matrices map the built-in unit mesh (BuiltInMeshes.h) to world space; UI positions
// are screen pixels with the origin at the bottom-left.
// Names and texts are views of the scene's own strings: a list is read in the frame it was
// built, before the scene changes. A list built again into the same object keeps its
// buffers, so a steady frame allocates nothing.

#include <string_view>
#include <vector>

#include "engine/camera/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/water/WaterShaderWaves.h"

namespace engine {

struct MeshDraw {
  BuiltInMesh mesh = BuiltInMesh::Box;
  MaterialSurface surface = MaterialSurface::Flat;
  // Unit mesh -> world: the object's pose times the fit of the unit mesh into the local box.
  Matrix4x4 world;
  Color color;
  std::string_view objectName;
};

// A square grid of cells x cells quads of `size` world units, centred on `centre` at rest,
// displaced by `waves` in the vertex shader (the grid itself does not change between frames).
// Vertices are row-major along x then z, (cells + 1)^2 of them.
struct WaterGrid {
  int cells = 0;
  float size = 0.0f;
  Vector3 centre;
  WaterShaderWaves waves;
  Color color;

  // The rest position of vertex (x, z), world units.
  Vector3 RestVertex(int x, int z) const;
  // Where the shader draws that vertex.
  Vector3 DisplacedVertex(int x, int z) const { return RestVertex(x, z) + waves.ShaderDisplacement(RestVertex(x, z)); }
};

// An image. Its look's lengths (corner radius, outline, shadow offset and softness) are in
// pixels here, scaled from the canvas's units like the rect.
struct UiQuad {
  Rect rect;  // the whole widget, pixels
  Color color;  // alpha includes the canvas groups
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  ImageLook look;
  int canvasOrder = 0;
};

struct TextRun {
  std::string_view text;
  std::string_view font;  // Text::font
  Rect rect;  // pixels
  Color color;
  float pixelSize = 14.0f;  // font size in pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  float outlineWidth = 0.0f;  // pixels
  Color outlineColor = Color::Black();
  int canvasOrder = 0;
};

// A ring segment (RingSegment.h): radii and outline in pixels, angles in degrees clockwise
// from straight up on the screen.
struct UiRing {
  Vector2 centre;  // pixels
  float outerRadius = 0.0f;
  float innerRadius = 0.0f;
  float startDegrees = 0.0f;
  float endDegrees = 360.0f;
  Color color;
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Clear();
  int canvasOrder = 0;
};

// One UI element in drawing order: a quad, a text run or a ring segment.
struct UiElement {
  enum class Kind { Quad, Text, Ring } kind = Kind::Quad;
  int index = 0;  // into quads, texts or rings
};

struct DrawList {
  Color sky;
  bool hasCamera = false;
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 lightDirection{0.3f, -1.0f, 0.4f};  // towards which the light travels (world)
  std::vector<MeshDraw> meshes;
  WaterGrid water;  // cells 0: no water
  std::vector<UiQuad> quads;
  std::vector<TextRun> texts;
  std::vector<UiRing> rings;
  std::vector<UiElement> ui;
  float time = 0.0f;  // game seconds, for surfaces that move (MaterialSurface::Mist)
  int screenWidth = 0;
  int screenHeight = 0;

  // Empties the lists, keeping their capacity.
  void Clear();
};

}  // namespace engine
