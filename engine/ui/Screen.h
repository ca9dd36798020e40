#pragma once
// Screen: the size of the drawing surface in pixels and its pixel density. The platform
// layer (window, browser canvas, headless run) and tests set it; cameras and canvases read
// it on every query, so a resize takes effect at once. Engine reset restores the default,
// a 1080 x 1920 portrait phone at 160 dots per inch. Leaves out orientation, safe areas
// and multiple displays.

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 160.0f;

  static int Width();
  static int Height();
  static float Dpi();
  // Width / height; 1 while the height is 0.
  static float Aspect();

  // Sizes below 0 are taken as 0; a dpi at or below 0 restores the default dpi.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  static void ResetToDefaults();
};

}  // namespace engine
