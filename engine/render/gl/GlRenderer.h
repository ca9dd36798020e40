#pragma once
// GlRenderer: draws a DrawList with OpenGL ES 3.0 (WebGL 2 in the browser). Create it, and
// call Initialize, with the window's GL context current; every call after that must run with
// the same context current, on the thread that made it. Attach() draws the scene on every
// FrameLoop::RenderPhase(): it builds the DrawList from the scene (SceneDrawList.h) and draws
// it into the current framebuffer (the window's back buffer; the window swaps it).
// Meshes are drawn with their back faces culled (the built-in meshes all face outward; a
// mirroring matrix has its triangles' order turned), the water double-sided; both shade flat
// from screen-space derivatives of the world position under one directional light.
// With a camera, the sky is a gradient over the clear colour, darker at the top of the screen
// and hazier at the bottom, from the list's sky colour; it is drawn after the world at the far
// depth, so only the pixels the world leaves empty are shaded for it.
// A mesh whose material's surface is mist (MaterialSurface::Mist, the fog covers) is shaded
// as drifting mist in the same batch, moving with the list's game time.
// The interface's shapes (rounded, outlined and shadowed images, ring segments, text in
// distance-field glyphs with outlines) are drawn by the UI shader from UiVertices.h.
// Draw calls: one for the sky (with a camera), one for every mesh of the frame (their corners carried into the world on the
// CPU, with their colours, in one vertex buffer), one for the water and one for the whole
// user interface (quads and text runs in one vertex buffer, in drawing order). The
// water grid is uploaded once and displaced in the vertex shader (WaterShaderWaves); only
// its cells in view are drawn (WaterCells.h), and meshes wholly out of view (Frustum.h) and
// triangles clearly turned away from the eye are left out of the batch, so the driver's
// vertex and set-up work (on the submitting thread with a software driver) follows what
// the camera sees. The sky's and the interface's vertices are uploaded only when they
// change. The frame's lists and vertex data live in buffers kept from frame to frame: a
// steady frame allocates nothing.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialColors.h"
#include "engine/render/SceneDrawList.h"

namespace engine {

// The fonts Text draws in, by Text::font (the names in engine::fonts): TrueType or OpenType
// files. A missing file draws nothing in that font (one warning); a missing body font leaves
// the first font found in its place.
struct GlRendererSettings {
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string displayFontPath = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
  std::string iconFontPath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
  DrawListOptions drawList;
};

// What the last RenderScene (or Draw) cost.
struct RenderStats {
  int drawCalls = 0;
  // CPU milliseconds of the last RenderScene: building the list from the scene and issuing
  // every GL call (the GPU's own work is not waited for); only RenderScene measures it. The
  // rendering thread's own CPU time on Linux, the wall clock elsewhere.
  double submitMilliseconds = 0.0;
  // The part of it spent building the list from the scene.
  double sceneWalkMilliseconds = 0.0;
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders, uploads the built-in meshes and opens the fonts. False (with an
  // error line) when a shader fails; the renderer then draws nothing.
  bool Initialize(const GlRendererSettings& settings, MaterialColors colors);

  void Draw(const DrawList& list);
  // Builds the DrawList from the scene now and draws it.
  void RenderScene();

  void Attach();
  void Detach();

  MaterialColors& Colors() { return colors_; }
  const RenderStats& LastFrameStats() const { return stats_; }

  // Writes the current framebuffer (width x height pixels) as a PNG. False on failure.
  static bool SaveScreenshot(const std::string& path, int width, int height);

 private:
  struct Resources;
  std::unique_ptr<Resources> gl_;
  MaterialColors colors_;
  GlRendererSettings settings_;
  EventToken renderToken_ = 0;
  DrawList frame_;
  RenderStats stats_;
};

}  // namespace engine
