/*
 * Keeps the canvas's drawing buffer and Screen matched to the page, and stops the main loop while
 * the page is hidden. Attach stores the selector in one shared PageState and registers the
 * callbacks; a resize, a turn and a return to view all lead to FitCanvas, which reads the selector
 * back from there. Outside web builds both calls are stubs, and FittedSize returns false.
 */
#include "engine/platform/window/BrowserPage.h"

#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <cmath>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/window/BrowserPointer.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

constexpr float kDotsPerCssInch = 160.0f;

struct PageState {
  std::string canvas;
  bool paused = false;  // by this page, while hidden
};

PageState& State() {
  static PageState state;
  return state;
}

double PixelRatio() {
  const double ratio = emscripten_get_device_pixel_ratio();
  return ratio > 0 ? ratio : 1;
}

// Writes the outputs only on success. A canvas of 390 by 844 CSS pixels at ratio 3 gives 1170 by
// 2532; a size that rounds to zero counts as failure, so a collapsed canvas never reaches Screen.
bool DevicePixels(const char* canvas, int& width, int& height) {
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return false;
  const double ratio = PixelRatio();
  const int w = static_cast<int>(std::lround(cssWidth * ratio));
  const int h = static_cast<int>(std::lround(cssHeight * ratio));
  if (w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

void FitCanvas() {
  const char* canvas = State().canvas.c_str();
  int width = 0, height = 0;
  if (!DevicePixels(canvas, width, height)) return;
  const double ratio = PixelRatio();
  int oldWidth = 0, oldHeight = 0;
  emscripten_get_canvas_element_size(canvas, &oldWidth, &oldHeight);
  // Setting a canvas's size clears its contents even when the value is the same, so it is done
  // only on a real change.
  if (oldWidth != width || oldHeight != height) emscripten_set_canvas_element_size(canvas, width, height);
  Screen::SetDpi(kDotsPerCssInch * static_cast<float>(ratio));
  if (Screen::Width() != width || Screen::Height() != height) Screen::SetResolution(width, height);
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  FitCanvas();
  return EM_FALSE;
}

EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void*) {
  FitCanvas();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  PageState& state = State();
  // The paused flag pairs each pause with one resume, so a repeated event for the same state does
  // nothing.
  if (event->hidden && !state.paused) {
    state.paused = true;
    emscripten_pause_main_loop();
    BrowserPointer::CancelAll();
  } else if (!event->hidden && state.paused) {
    state.paused = false;
    // A recorded session stays on its simulated clock, which has no hidden time to skip.
    if (!dynamic_cast<SimulatedClock*>(&FrameLoop::CurrentClock())) FrameLoop::UseRealClock();
    // Fits before resuming: the canvas may have changed size while hidden, and the next frame
    // should already see the new one.
    FitCanvas();
    emscripten_resume_main_loop();
  }
  return EM_FALSE;
}

}  // namespace

bool BrowserPage::FittedSize(int& width, int& height, const char* canvasSelector) {
  return DevicePixels(canvasSelector, width, height);
}

void BrowserPage::Attach(const char* canvasSelector) {
  // The stored selector doubles as the mark of being attached, and it must be set before FitCanvas
  // reads it.
  if (!State().canvas.empty()) return;
  State().canvas = canvasSelector;
  // The window library's port would report its own idea of the size (the size it was opened
  // with, the screen's in full screen) and set the canvas to it.
  if (GLFWwindow* window = glfwGetCurrentContext()) glfwSetFramebufferSizeCallback(window, nullptr);
  FitCanvas();
  BrowserPointer::Attach(canvasSelector);
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  bool ok = emscripten_set_resize_callback(window, nullptr, EM_FALSE, &OnResize) == EMSCRIPTEN_RESULT_SUCCESS;
  // Not every browser has orientation events; a resize follows a turn anyway.
  emscripten_set_orientationchange_callback(nullptr, EM_FALSE, &OnOrientation);
  // The call stands before `&& ok`, so this listener is registered even when the resize one
  // failed.
  ok = emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility) == EMSCRIPTEN_RESULT_SUCCESS && ok;
  if (!ok) Log::Error("Browser page could not listen to resizes and visibility changes");
}

}  // namespace engine

#else

namespace engine {

void BrowserPage::Attach(const char*) {}
bool BrowserPage::FittedSize(int&, int&, const char*) { return false; }

}  // namespace engine

#endif
