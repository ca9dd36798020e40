/*
 * Supplies the GLSL text for three vertex and fragment pairs: meshes, water and the interface.
 * Each source is assembled once, in a function-local static on the first call, and the returned
 * reference stays valid for later calls. The two lit fragment shaders splice in the same lighting
 * functions, so a change there alters meshes and water together.
 */
#include "engine/render/gl/GlShaders.h"

#include "engine/water/WaterShaderWaves.h"

namespace engine {

namespace {

// The light shared by meshes and water: a sky-tinted ambient, the sun's diffuse term.
const char* kLighting = R"(
vec3 FlatNormal(vec3 world, vec3 eye) {
  vec3 n = normalize(cross(dFdx(world), dFdy(world)));
  return dot(n, eye - world) < 0.0 ? -n : n;
}
vec3 Lit(vec3 albedo, vec3 n, vec3 light) {
  float sun = max(dot(n, -normalize(light)), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  return albedo * (0.28 + 0.22 * sky + 0.62 * sun);
}
)";

}  // namespace

const std::string& GlShaders::MeshVertex() {
  // GLSL ES requires #version at the very start of the source, so the literal opens with it and no
  // newline comes before.
  static const std::string source = R"(#version 300 es
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec4 aColor;
out vec3 vWorld;
flat out vec4 vColor;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";
  return source;
}

// uLight is the direction the light travels, since Lit negates it. The rim adds nothing where the
// surface faces the eye and up to 0.12 edge-on; at a dot product of 0.5 it adds 0.015.
const std::string& GlShaders::MeshFragment() {
  static const std::string source = std::string(R"(#version 300 es
precision highp float;
uniform vec3 uLight;
uniform vec3 uEye;
in vec3 vWorld;
flat in vec4 vColor;
out vec4 outColor;
)") + kLighting + R"(
void main() {
  vec3 n = FlatNormal(vWorld, uEye);
  vec3 view = normalize(uEye - vWorld);
  float rim = pow(1.0 - max(dot(n, view), 0.0), 3.0) * 0.12;
  outColor = vec4(Lit(vColor.rgb, n, uLight) + rim, vColor.a);
})";
  return source;
}

// WaveDisplacement gets the world rest position, not the grid-relative one. The displaced position
// goes on to the fragment shader, whose derivatives then follow the wave's slope.
const std::string& GlShaders::WaterVertex() {
  static const std::string source = std::string(R"(#version 300 es
uniform mat4 uViewProjection;
uniform vec3 uOrigin;
in vec3 aPosition;
out vec3 vWorld;
)") + WaterShaderWaves::kDisplacementGlsl + R"(
void main() {
  vec3 rest = uOrigin + aPosition;
  vWorld = rest + WaveDisplacement(rest);
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
})";
  return source;
}

// uCrest is a divisor and must not be zero. Water at uOrigin's height gives crest 0.5, and uCrest
// above or below it gives 1 or 0.
const std::string& GlShaders::WaterFragment() {
  static const std::string source = std::string(R"(#version 300 es
precision highp float;
uniform vec4 uColor;
uniform vec3 uLight;
uniform vec3 uEye;
uniform vec3 uOrigin;
uniform float uCrest;
in vec3 vWorld;
out vec4 outColor;
)") + kLighting + R"(
void main() {
  vec3 n = FlatNormal(vWorld, uEye);
  float crest = clamp((vWorld.y - uOrigin.y) / uCrest * 0.5 + 0.5, 0.0, 1.0);
  vec3 body = Lit(uColor.rgb, n, uLight) + vec3(0.05, 0.09, 0.1) * crest * crest;
  outColor = vec4(body, 1.0);
})";
  return source;
}

// Pixel (0, 0) lands at the bottom left; with a width of 800, x = 200 becomes -0.5.
const std::string& GlShaders::UiVertex() {
  static const std::string source = R"(#version 300 es
uniform vec2 uScreen;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";
  return source;
}

// Coverage scales only the alpha, leaving the colour unpremultiplied.
const std::string& GlShaders::UiFragment() {
  static const std::string source = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
  float coverage = vUv.x < 0.0 ? 1.0 : texture(uAtlas, vUv).r;
  outColor = vec4(vColor.rgb, vColor.a * coverage);
})";
  return source;
}

}  // namespace engine
