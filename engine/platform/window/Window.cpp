/*
 * Owns a GLFW window with an OpenGL ES 3.0 context and turns its callbacks into Input and Screen
 * calls. GLFW's user pointer leads the static callbacks back to the Window, so the object must
 * stay at its address while open. Cursor positions pass through ToPixels, which scales them to the
 * framebuffer and flips the vertical axis; ToWindowCoordinates is the inverse. Open and Close also
 * start and shut down GLFW itself, so closing a window ends the library for the whole process.
 */
#include "engine/platform/window/Window.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#ifndef __EMSCRIPTEN__
#include <csignal>
#endif

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/window/BrowserPage.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
GLFWwindow* Native(void* handle) { return static_cast<GLFWwindow*>(handle); }
Window* Owner(GLFWwindow* w) { return static_cast<Window*>(glfwGetWindowUserPointer(w)); }

#ifndef __EMSCRIPTEN__
// A terminal's Ctrl+C or a session's end closes the window like its close button, so the
// game quits in order and keeps its progress. The handler only sets the flag; PollEvents
// turns it into the close request on the main thread.
volatile std::sig_atomic_t stopSignalled = 0;
void OnStopSignal(int) { stopSignalled = 1; }

void CatchStopSignals() {
  // Clears a signal left from an earlier window, which would otherwise close this one at its first
  // poll.
  stopSignalled = 0;
  std::signal(SIGINT, &OnStopSignal);
  std::signal(SIGTERM, &OnStopSignal);
}

void ReleaseStopSignals() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}
#endif
}  // namespace

// The left button is finger 0. The callbacks and Close share pressed_, which pairs each press with
// a single release or cancel; moves are reported only while it is set.
struct WindowCallbacks {
  static void MouseButton(GLFWwindow* w, int button, int action, int) {
    Window* self = Owner(w);
    if (!self || button != GLFW_MOUSE_BUTTON_LEFT) return;
    double cx = self->cursorX_, cy = self->cursorY_;
    // Until CursorMoved has stored a position there is none to use, so the click asks GLFW for it.
    if (!self->cursorKnown_) glfwGetCursorPos(w, &cx, &cy);
    float x = 0, y = 0;
    self->ToPixels(cx, cy, x, y);
    if (action == GLFW_PRESS && !self->pressed_) {
      self->pressed_ = true;
      Input::PointerDown(0, {x, y});
    } else if (action == GLFW_RELEASE && self->pressed_) {
      self->pressed_ = false;
      Input::PointerUp(0, {x, y});
    }
  }
  static void CursorMoved(GLFWwindow* w, double cx, double cy) {
    Window* self = Owner(w);
    if (!self) return;
    self->cursorX_ = cx;
    self->cursorY_ = cy;
    self->cursorKnown_ = true;
    if (!self->pressed_) return;
    float x = 0, y = 0;
    self->ToPixels(cx, cy, x, y);
    Input::PointerMove(0, {x, y});
  }
  static void KeyChanged(GLFWwindow* w, int key, int, int action, int) {
    Window* self = Owner(w);
    if (!self || action == GLFW_RELEASE) return;
    if (key == GLFW_KEY_LEFT) Input::KeyDown(Key::Left);
    if (key == GLFW_KEY_RIGHT) Input::KeyDown(Key::Right);
    if (key == GLFW_KEY_UP) Input::KeyDown(Key::Up);
    if (key == GLFW_KEY_DOWN) Input::KeyDown(Key::Down);
    // Repeats of a held key stop here, so holding F11 toggles full screen once instead of flipping
    // back and forth.
    if (action != GLFW_PRESS) return;
    if (key == GLFW_KEY_ESCAPE) Input::KeyDown(Key::Escape);
    if (key == GLFW_KEY_F11) {
      Input::KeyDown(Key::F11);
      self->ToggleFullScreen();
    }
  }
  // A minimised window reports an empty framebuffer; the game keeps the last screen it had
  // rather than lay out and cast rays through a screen of no size.
  static void FramebufferResized(GLFWwindow*, int width, int height) {
    if (width > 0 && height > 0) Screen::SetResolution(width, height);
  }
};

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& settings) {
  if (handle_) return true;
  if (!glfwInit()) {
    Log::Error("Window could not start GLFW");
    return false;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
#ifndef __EMSCRIPTEN__
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
#endif
  int width = settings.width, height = settings.height;
  // The result can be ignored: on failure the sizes are untouched and the settings' size stands.
  BrowserPage::FittedSize(width, height);
  GLFWwindow* w = glfwCreateWindow(width, height, settings.title.c_str(), nullptr, nullptr);
  if (!w) {
    Log::Error("Window could not be created with an OpenGL ES 3.0 context");
    // handle_ is still null here, so Close would return early; GLFW has to be shut down on the
    // spot.
    glfwTerminate();
    return false;
  }
  handle_ = w;
  glfwSetWindowUserPointer(w, this);
  glfwMakeContextCurrent(w);
  glfwSwapInterval(settings.vsync ? 1 : 0);
  glfwSetMouseButtonCallback(w, &WindowCallbacks::MouseButton);
  glfwSetCursorPosCallback(w, &WindowCallbacks::CursorMoved);
  glfwSetKeyCallback(w, &WindowCallbacks::KeyChanged);
  glfwSetFramebufferSizeCallback(w, &WindowCallbacks::FramebufferResized);
  // The size callback reports changes, so the starting size is passed on by hand.
  Screen::SetResolution(FramebufferWidth(), FramebufferHeight());
  // Must follow the callback setup above, because on the web it takes the framebuffer size
  // callback off again.
  BrowserPage::Attach();  // web builds: the canvas at device pixels, the page's own touches
#ifndef __EMSCRIPTEN__
  CatchStopSignals();
#endif
  return true;
}

void Window::Close() {
  if (!handle_) return;
  // No release can arrive from a destroyed window, so a button held during the close would leave
  // finger 0 down.
  if (pressed_) Input::PointerCancel(0);
  pressed_ = false;
  fullScreen_ = false;
  glfwDestroyWindow(Native(handle_));
  handle_ = nullptr;
  glfwTerminate();
#ifndef __EMSCRIPTEN__
  // With no window left to poll the flag, Ctrl+C has to end the process by itself again.
  ReleaseStopSignals();
#endif
}

// A window that is not open counts as closing, so a loop over it ends at once.
bool Window::ShouldClose() const { return !handle_ || glfwWindowShouldClose(Native(handle_)); }

void Window::RequestClose() {
  if (handle_) glfwSetWindowShouldClose(Native(handle_), GLFW_TRUE);
}

void Window::PollEvents() {
  glfwPollEvents();
#ifndef __EMSCRIPTEN__
  if (stopSignalled) RequestClose();
#endif
}

void Window::ToggleFullScreen() {
#ifndef __EMSCRIPTEN__
  GLFWwindow* w = Native(handle_);
  if (!w) return;
  if (fullScreen_) {
    glfwSetWindowMonitor(w, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_, GLFW_DONT_CARE);
    fullScreen_ = false;
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) {
    Log::Warning("Window found no monitor to fill");
    return;
  }
  // The placement is saved before the switch; afterwards GLFW would report the full-screen one and
  // the way back would be lost.
  glfwGetWindowPos(w, &windowedX_, &windowedY_);
  glfwGetWindowSize(w, &windowedWidth_, &windowedHeight_);
  glfwSetWindowMonitor(w, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
  fullScreen_ = true;
#endif
}

void Window::SwapBuffers() {
  if (handle_) glfwSwapBuffers(Native(handle_));
}

int Window::FramebufferWidth() const {
  int w = 0, h = 0;
  if (handle_) glfwGetFramebufferSize(Native(handle_), &w, &h);
  return w;
}

int Window::FramebufferHeight() const {
  int w = 0, h = 0;
  if (handle_) glfwGetFramebufferSize(Native(handle_), &w, &h);
  return h;
}

// GLFW measures the cursor from the top left in window units. With an 800 by 600 window and a 1600
// by 1200 framebuffer, (100, 50) becomes (200, 1100): x doubles, and y is 1200 minus 100.
void Window::ToPixels(double windowX, double windowY, float& x, float& y) const {
  int ww = 1, wh = 1;
  glfwGetWindowSize(Native(handle_), &ww, &wh);
  float sx = static_cast<float>(FramebufferWidth()) / static_cast<float>(ww > 0 ? ww : 1);
  float sy = static_cast<float>(FramebufferHeight()) / static_cast<float>(wh > 0 ? wh : 1);
  x = static_cast<float>(windowX) * sx;
  y = static_cast<float>(FramebufferHeight()) - static_cast<float>(windowY) * sy;
}

// With the same sizes, (200, 1100) goes back to (100, 50). The flip comes before the scaling here,
// because fh is in framebuffer pixels. A zero framebuffer size divides by 1 instead.
Vector2 Window::ToWindowCoordinates(Vector2 screenPixel) const {
  int ww = 1, wh = 1;
  if (handle_) glfwGetWindowSize(Native(handle_), &ww, &wh);
  int fw = FramebufferWidth();
  int fh = FramebufferHeight();
  float sx = static_cast<float>(ww) / static_cast<float>(fw > 0 ? fw : 1);
  float sy = static_cast<float>(wh) / static_cast<float>(fh > 0 ? fh : 1);
  return {screenPixel.x * sx, (static_cast<float>(fh) - screenPixel.y) * sy};
}

}  // namespace engine
