#pragma once
// DrawList: everything one frame draws, built from the scene in plain C++ (SceneDrawList.h)
// and consumed by a drawing backend (gl/GlRenderer.h). In drawing order: clear to the sky
// colour, the meshes (depth tested, one directional light), the water grid, then the
// world-space canvases projected onto the screen (farthest first) and the screen-space
// canvases in ascending sortOrder, each in hierarchy order (later on top).
// Mesh matrices map the built-in unit mesh (BuiltInMeshes.h) to world space; UI positions
// are screen pixels with the origin at the bottom-left.

#include <string>
#include <vector>

#include "engine/camera/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

struct MeshDraw {
  BuiltInMesh mesh = BuiltInMesh::Box;
  // Unit mesh -> world: the object's pose times the fit of the unit mesh into the local box.
  Matrix4x4 world;
  Color color;
  std::string objectName;
};

// A grid of (cells + 1)^2 displaced vertices, row-major along x then z.
struct WaterGrid {
  int cells = 0;
  std::vector<Vector3> vertices;
  Color color;
};

struct UiQuad {
  Rect rect;  // the whole widget, pixels
  Color color;  // alpha includes the canvas groups
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  int canvasOrder = 0;
};

struct TextRun {
  std::string text;
  Rect rect;  // pixels
  Color color;
  float pixelSize = 14.0f;  // font size in pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  int canvasOrder = 0;
};

// One UI element in drawing order: a quad or a text run.
struct UiElement {
  enum class Kind { Quad, Text } kind = Kind::Quad;
  int index = 0;  // into quads or texts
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
  std::vector<UiElement> ui;
  int screenWidth = 0;
  int screenHeight = 0;
};

}  // namespace engine
