#pragma once
// BrowserPage: the page around the game's canvas (web builds only; Attach does nothing
// elsewhere). Window::Open attaches it once the window library has made the canvas:
//   - the canvas's drawing buffer is its CSS size times the device pixel ratio, so the game
//     draws at the screen's own pixels and aspect; it follows every resize and orientation
//     change, each reported through Screen::SetResolution, and Screen::SetDpi is 160 times
//     the ratio (a phone's CSS pixel is about 1/160 inch); the window library's own size
//     callback is taken off, so nothing else sets the resolution;
//   - touches and the mouse come from the page's own events (BrowserPointer);
//   - while the page is hidden the main loop is paused (no frame is stepped) and held
//     pointers are cancelled; when it shows again the frame loop gets a fresh real clock,
//     so the first frame after it advances by 0 s and the hidden time never reaches the game.

namespace engine {

class BrowserPage {
 public:
  // The canvas is a CSS selector ("#canvas", the page's own). Later calls do nothing.
  static void Attach(const char* canvasSelector = "#canvas");
  // The canvas's drawing-buffer size in device pixels (its CSS size times the ratio), so the
  // window opens at it and its GL context is made once at the final size. False (and the
  // sizes untouched) when the canvas has no CSS size yet, and always outside web builds.
  static bool FittedSize(int& width, int& height, const char* canvasSelector = "#canvas");
};

}  // namespace engine
