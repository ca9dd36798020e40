/*
 * Supplies GLSL ES 3.00 sources as vertex and fragment pairs for the world meshes, the water and
 * the user interface. Each accessor builds its text once, in a function-local static, and returns
 * a reference that stays valid until program exit. World position passes from the mesh and water
 * vertex stages to fragments that derive a flat normal from it and share one lighting function.
 * The outputs of a vertex stage must match the inputs of its fragment partner in name, type and
 * flatness, or the program fails to link.
 */
#include "engine/render/gl/GlShaders.h"

#include "engine/render/FontAtlas.h"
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

// A mist surface: two layers of value noise over the world's x and z drifting apart with
// time (seconds), brighter puffs over a shaded base, and a darker band towards the sides of
// the mesh's unit box (local -1..1), so the edge of every covered cell still shows.
const char* kMist = R"(
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float ValueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
float Clouds(vec2 p) {
  return (0.5 * ValueNoise(p) + 0.3 * ValueNoise(p * 2.1 + 5.3) + 0.2 * ValueNoise(p * 4.3 + 1.7));
}
vec3 Mist(vec3 base, vec3 world, vec3 local, vec3 n, float time) {
  vec2 drift = vec2(time * 0.06, time * 0.025);
  float near = Clouds(world.xz * 0.8 + drift);
  float far = Clouds(world.xz * 0.27 - drift * 0.6 + 11.0);
  float puff = smoothstep(0.25, 0.85, 0.55 * near + 0.45 * far);
  float side = max(abs(local.x), abs(local.z));
  float pillow = 1.0 - smoothstep(0.1, 1.35, length(local.xz));
  vec3 shade = base * vec3(0.74, 0.8, 0.9);
  vec3 color = mix(shade, min(base * 1.1, vec3(1.0)), 0.55 * puff + 0.45 * pillow);
  float edge = smoothstep(0.86, 0.98, side) * (n.y > 0.5 ? 1.0 : 0.5);
  return mix(color, base * vec3(0.5, 0.56, 0.68), edge);
}
)";

}  // namespace

// Positions arrive already in world space, so only the view-projection is applied and one batch
// can hold many meshes. The flat colour comes from a single corner of each triangle, so all three
// corners should carry the same one. The w of aLocal is the mist switch and must also agree across
// a triangle, because it is interpolated.
const std::string& GlShaders::MeshVertex() {
  static const std::string source = R"(#version 300 es
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec4 aColor;
in vec4 aLocal;
out vec3 vWorld;
out vec4 vLocal;
flat out vec4 vColor;
void main() {
  vWorld = aPosition;
  vLocal = aLocal;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";
  return source;
}

const std::string& GlShaders::MeshFragment() {
  static const std::string source = std::string(R"(#version 300 es
precision highp float;
uniform vec3 uLight;
uniform vec3 uEye;
uniform float uTime;
in vec3 vWorld;
in vec4 vLocal;
flat in vec4 vColor;
out vec4 outColor;
)") + kLighting + kMist + R"(
void main() {
  vec3 n = FlatNormal(vWorld, uEye);
  vec3 albedo = vLocal.w > 0.5 ? Mist(vColor.rgb, vWorld, vLocal.xyz, n, uTime) : vColor.rgb;
  vec3 view = normalize(uEye - vWorld);
  float rim = pow(1.0 - max(dot(n, view), 0.0), 3.0) * 0.12;
  outColor = vec4(Lit(albedo, n, uLight) + rim, vColor.a);
})";
  return source;
}

// The displacement is evaluated at the world rest position, not the grid position, so the same
// world point gets the same input wherever uOrigin puts the grid. The spliced text must define
// WaveDisplacement ahead of main.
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

// Height relative to uOrigin.y maps from -uCrest..uCrest to 0..1, so uCrest must not be zero.
// Squaring keeps the highlight near the tops: water at rest gives 0.5 and gets a quarter of it.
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

// Maps pixels with y upwards to clip space: on an 800 by 600 screen, (400, 300) lands on (0, 0)
// and (0, 0) on the bottom left corner. Only vUv and vColor are interpolated; the flat values must
// be equal on every corner of a shape.
const std::string& GlShaders::UiVertex() {
  static const std::string source = R"(#version 300 es
uniform vec2 uScreen;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec4 aShape;
in vec4 aOutlineColor;
in vec4 aStyle;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vOutlineColor;
flat out vec4 vStyle;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vOutlineColor = aOutlineColor;
  vStyle = aStyle;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";
  return source;
}

// Distances are pixels, positive inside the shape; an edge is smoothed over one pixel.
// kEdge and kRange decode the font atlas's distance field.
static_assert(FontAtlas::kSpread == 8 && FontAtlas::kEdgeValue == 128.0f / 255.0f, "the UI shader's kEdge and kRange");
// vStyle.z picks the kind, and vShape changes meaning with it. For glyphs (1), vShape.x scales
// atlas pixels to screen pixels: a sample of 144/255 is 16/255 * 255/16 = 1 atlas pixel inside, or
// 2 screen pixels at scale 2. Glyph outlines grow outwards, so they must fit within the 8 atlas
// pixels the field covers; box and ring outlines grow inwards. A shadow (3) has half its alpha at
// the box edge, so its quad must reach beyond it.
const std::string& GlShaders::UiFragment() {
  static const std::string source = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vOutlineColor;
flat in vec4 vStyle;
out vec4 outColor;
const float kEdge = 128.0 / 255.0;
const float kRange = 255.0 / 16.0;
float InsideBox(vec2 p, vec2 halfSize, float radius) {
  radius = clamp(radius, 0.0, min(halfSize.x, halfSize.y));
  vec2 q = abs(p) - halfSize + radius;
  return -(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius);
}
float InsideRing(vec2 p) {
  float r = length(p);
  float inside = vShape.y > 0.0 ? min(vShape.x - r, r - vShape.y) : vShape.x - r;
  float span = vShape.w - vShape.z;
  if (span < 6.2831) {
    float fromStart = dot(p, vec2(cos(vShape.z), -sin(vShape.z)));
    float fromEnd = dot(p, vec2(-cos(vShape.w), sin(vShape.w)));
    inside = min(inside, span <= 3.14159 ? min(fromStart, fromEnd) : max(fromStart, fromEnd));
  }
  return inside;
}
// A shape whose outline lies inside its edge.
vec4 InnerOutline(vec4 fill, float inside) {
  float cover = clamp(inside + 0.5, 0.0, 1.0);
  if (vStyle.x > 0.0) fill = mix(vOutlineColor, fill, clamp(inside - vStyle.x + 0.5, 0.0, 1.0));
  return vec4(fill.rgb, fill.a * cover);
}
void main() {
  int kind = int(vStyle.z + 0.5);
  if (kind == 1) {
    float inside = (texture(uAtlas, vUv).r - kEdge) * kRange * vShape.x;
    if (vStyle.x > 0.0) {
      vec4 c = mix(vOutlineColor, vColor, clamp(inside + 0.5, 0.0, 1.0));
      outColor = vec4(c.rgb, c.a * clamp(inside + vStyle.x + 0.5, 0.0, 1.0));
    } else {
      outColor = vec4(vColor.rgb, vColor.a * clamp(inside + 0.5, 0.0, 1.0));
    }
  } else if (kind == 2) {
    float inside = InsideBox(vUv, vShape.xy, vShape.z);
    float up = clamp(vUv.y / max(vShape.y, 1.0) * 0.5 + 0.5, 0.0, 1.0);
    vec4 fill = vec4(vColor.rgb * mix(vStyle.y, 1.0, up), vColor.a);
    outColor = InnerOutline(fill, inside);
  } else if (kind == 3) {
    float soft = max(vShape.w, 1.0);
    float inside = InsideBox(vUv, vShape.xy, vShape.z);
    outColor = vec4(vColor.rgb, vColor.a * smoothstep(-soft, soft, inside));
  } else if (kind == 4) {
    outColor = InnerOutline(vColor, InsideRing(vUv));
  } else {
    outColor = vColor;
  }
})";
  // Ring angles run clockwise from straight up, in radians. Up to half a turn the segment is the
  // overlap of two half-planes, beyond that their union: 0 to 3π/2 keeps all but the upper left
  // quarter.
  return source;
}

}  // namespace engine
