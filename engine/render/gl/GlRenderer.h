#pragma once
// GlRenderer: draws a DrawList with OpenGL ES 3.0 (WebGL 2 in the browser). Create it, and
// call Initialize, with the window's GL context current; every call after that must run with
// the same context current, on the thread that made it. Attach() draws the scene on every
// FrameLoop::RenderPhase(): it builds the DrawList from the scene (SceneDrawList.h) and draws
// it into the current framebuffer (the window's back buffer; the window swaps it).
// Meshes are drawn double-sided, so the winding of the left-handed world does not matter, and
// shade flat from screen-space derivatives of the world position.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialColors.h"
#include "engine/render/SceneDrawList.h"

namespace engine {

struct GlRendererSettings {
  // TrueType font for Text; a missing file draws no text (one warning).
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  DrawListOptions drawList;
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders, uploads the built-in meshes and bakes the font. False (with an
  // error line) when a shader fails; the renderer then draws nothing.
  bool Initialize(const GlRendererSettings& settings, MaterialColors colors);

  void Draw(const DrawList& list);
  // Builds the DrawList from the scene now and draws it.
  void RenderScene();

  void Attach();
  void Detach();

  MaterialColors& Colors() { return colors_; }

  // Writes the current framebuffer (width x height pixels) as a PNG. False on failure.
  static bool SaveScreenshot(const std::string& path, int width, int height);

 private:
  struct Resources;
  std::unique_ptr<Resources> gl_;
  MaterialColors colors_;
  GlRendererSettings settings_;
  EventToken renderToken_ = 0;
};

}  // namespace engine
