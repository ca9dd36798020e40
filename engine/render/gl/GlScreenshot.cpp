/*
 * Copies the current framebuffer back into memory, which makes the GL finish the drawing it
 * depends on, and encodes it as an RGBA PNG.
 */
#include <GLES3/gl3.h>

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

bool GlRenderer::SaveScreenshot(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // Both factors are widened before multiplying, so a large image's byte count isn't computed in
  // int.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // This setting outlives the call, as does stb's global flip flag.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const int stride = width * 4;
  // GL rows start at the bottom; PNG rows at the top.
  stbi_flip_vertically_on_write(1);
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), stride) == 0) {
    Log::Error("Screenshot could not be written to '" + path + "'");
    return false;
  }
  Log::Info("Screenshot written to '" + path + "'");
  return true;
}

}  // namespace engine
