#pragma once
// Window: the program's window with an OpenGL ES 3.0 context (GLFW natively, emscripten's
// GLFW port and WebGL 2 in the browser). While open it reports:
//   - the left mouse button as finger 0 through Input::PointerDown/Move/Up, in framebuffer
//     pixels with the origin at the bottom-left; in the browser BrowserPage takes over the
//     canvas (its size, touches and the mouse from the page's own events, pausing);
//   - Esc as Input::KeyDown(Key::Escape) and F11 as Input::KeyDown(Key::F11); on the desktop
//     F11 also switches between full screen on the primary monitor and the window (the
//     browser keeps F11 for itself);
//   - framebuffer size changes through Screen::SetResolution (also once on opening), except
//     the empty one of a minimised window.
// The window is resizable. A close request (the title bar's close button, and on the desktop
// SIGINT or SIGTERM, caught while a window is open) shows in ShouldClose(); the loop that
// runs the window decides what happens then (RunWindowed quits the application).
// One window at a time; Open makes its context current on the calling thread.

#include <string>

#include "engine/core/Vector2.h"

namespace engine {

struct WindowSettings {
  std::string title = "Salvo";
  int width = 540;   // window units (pixels on X11)
  int height = 960;
  // Waits for the display's refresh on each swap; off lets a simulated clock run as fast as
  // the machine draws.
  bool vsync = true;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (with an error line) when GLFW or the GL context cannot be made.
  bool Open(const WindowSettings& settings);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  bool ShouldClose() const;
  // As if the close button had been pressed.
  void RequestClose();

  void PollEvents();
  void SwapBuffers();
  int FramebufferWidth() const;
  int FramebufferHeight() const;

  bool IsFullScreen() const { return fullScreen_; }
  // Full screen on the primary monitor at its video mode, or back to the window's last
  // position and size. Nothing happens in the browser or without a monitor.
  void ToggleFullScreen();

  // Screen pixels (origin bottom-left) for a cursor position in window coordinates.
  void ToPixels(double windowX, double windowY, float& x, float& y) const;
  // The inverse: window coordinates (origin top-left, window units) of a screen pixel.
  Vector2 ToWindowCoordinates(Vector2 screenPixel) const;

 private:
  void* handle_ = nullptr;  // GLFWwindow
  bool pressed_ = false;
  // Where the last motion event put the cursor, in window coordinates. A button event takes
  // its point from here rather than from the display's pointer now, which a late poll finds
  // already moved on to the next click.
  double cursorX_ = 0, cursorY_ = 0;
  bool cursorKnown_ = false;
  bool fullScreen_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
  friend struct WindowCallbacks;
};

}  // namespace engine
