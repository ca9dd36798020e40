#pragma once
// Window: the program's window with an OpenGL ES 3.0 context (GLFW natively, emscripten's
// GLFW port and WebGL 2 in the browser). While open it reports:
//   - the left mouse button, and touches (the browser's port turns a touch into the left
//     button), as finger 0 through Input::PointerDown/Move/Up, in framebuffer pixels with
//     the origin at the bottom-left;
//   - framebuffer size changes through Screen::SetResolution (also once on opening).
// One window at a time; Open makes its context current on the calling thread.

#include <string>

namespace engine {

struct WindowSettings {
  std::string title = "Salvo";
  int width = 540;
  int height = 960;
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

  void PollEvents();
  void SwapBuffers();
  int FramebufferWidth() const;
  int FramebufferHeight() const;

  // Screen pixels (origin bottom-left) for a cursor position in window coordinates.
  void ToPixels(double windowX, double windowY, float& x, float& y) const;

 private:
  void* handle_ = nullptr;  // GLFWwindow
  bool pressed_ = false;
  friend struct WindowCallbacks;
};

}  // namespace engine
