#pragma once
// GlShaders: the GLSL ES 3.00 sources of the renderer's programs (desktop GL ES 3 and WebGL 2
// alike). Attribute names are bound by the renderer: aPosition, aUv, aColor, aLocal, aShape,
// aOutlineColor, aStyle.
//   Mesh:  world-space corners (aPosition) with their colour (aColor, flat: one per mesh) and
//          their place in the unit mesh (aLocal.xyz, -1..1; aLocal.w 1 for a mist surface);
//          uniforms uViewProjection, uEye, uLight, uTime (game seconds, for the mist's drift).
//          Flat shading from screen-space derivatives of the world position, a sky-lit
//          ambient term and a soft rim.
//   Water: the rest grid (aPosition, relative to uOrigin) displaced by WaveDisplacement
//          (WaterShaderWaves::kDisplacementGlsl); uColor, uCrest (the sum of amplitudes,
//          world units) lightens the crests; a sun glint from uLight seen from uEye.
//   Ui:    screen pixels (aPosition) over uScreen, shaped as UiVertices.h describes (aUv,
//          aColor, aShape, aOutlineColor, aStyle = outline width, gradient, shape kind);
//          glyph distances from uAtlas.

#include <string>

namespace engine {

class GlShaders {
 public:
  static const std::string& MeshVertex();
  static const std::string& MeshFragment();
  static const std::string& WaterVertex();
  static const std::string& WaterFragment();
  static const std::string& UiVertex();
  static const std::string& UiFragment();
};

}  // namespace engine
