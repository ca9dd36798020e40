#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WaterCells.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/UiVertices.h"
#include "engine/render/gl/GlShaders.h"

namespace engine {

namespace {

// Attribute slots shared by every program (the mesh's aLocal and the interface's aShape
// share slot 3: no program has both).
constexpr GLuint kPosition = 0, kUv = 1, kColor = 2, kLocal = 3, kShape = 3, kOutlineColor = 4, kStyle = 5;

// A mesh corner as the frame's batch holds it: world position, colour (8-bit channels), its
// place in the unit mesh (-127..127 across it) and whether its surface is mist (127) or not.
struct MeshVertex {
  float x, y, z;
  std::uint8_t rgba[4];
  std::int8_t local[4];
};

GLuint CompileShader(GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {0};
    glGetShaderInfoLog(shader, sizeof(info) - 1, nullptr, info);
    Log::Error(std::string("Shader did not compile: ") + info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint LinkProgram(const std::string& vertex, const std::string& fragment) {
  GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
  if (!vs || !fs) return 0;
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glBindAttribLocation(program, kPosition, "aPosition");
  glBindAttribLocation(program, kUv, "aUv");
  glBindAttribLocation(program, kColor, "aColor");
  glBindAttribLocation(program, kLocal, "aLocal");
  glBindAttribLocation(program, kShape, "aShape");
  glBindAttribLocation(program, kOutlineColor, "aOutlineColor");
  glBindAttribLocation(program, kStyle, "aStyle");
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader program did not link");
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// A built-in mesh as shared corners and indices. Flat shading comes from the fragment's
// derivatives, not from per-face vertices, so a corner shared by faces is transformed once:
// a box has 8 corners instead of 36.
struct MeshShape {
  std::vector<Vector3> corners;
  std::vector<GLuint> indices;

  static MeshShape Of(BuiltInMesh mesh) {
    MeshShape shape;
    for (const Vector3& p : BuiltInMeshTriangles(mesh)) {
      auto at = std::find(shape.corners.begin(), shape.corners.end(), p);
      if (at == shape.corners.end()) {
        shape.corners.push_back(p);
        at = shape.corners.end() - 1;
      }
      shape.indices.push_back(static_cast<GLuint>(at - shape.corners.begin()));
    }
    return shape;
  }
};

// Whether the matrix mirrors (a negative scale on one axis): its triangles then turn their
// winding, so their corners are taken in the other order to keep the front faces in front.
bool Mirrors(const Matrix4x4& m) {
  const float* a = m.m;
  float det = a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) + a[8] * (a[1] * a[6] - a[5] * a[2]);
  return det < 0.0f;
}

// Whether a mesh's unit box, carried by its matrix, may be in view: its world box is the
// matrix's centre widened by half the absolute axes.
bool MayBeSeen(const Matrix4x4& world, const Frustum& frustum) {
  const Vector3 centre{world(0, 3), world(1, 3), world(2, 3)};
  Vector3 half;
  for (int c = 0; c < 3; ++c) {
    half.x += 0.5f * std::abs(world(0, c));
    half.y += 0.5f * std::abs(world(1, c));
    half.z += 0.5f * std::abs(world(2, c));
  }
  return frustum.MayContain(centre, half);
}

// Whether a triangle (outward face turning from a to b to c, as the built-in meshes' do) turns
// its back to the eye by more than rounding could decide otherwise: the driver would cull it.
// Edge-on triangles are left to the driver, which judges them on the screen.
bool ClearlyFacesAway(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& eye) {
  const Vector3 outward = Vector3::Cross(b - a, c - a);
  const Vector3 toEye = eye - a;
  const float facing = Vector3::Dot(outward, toEye);
  return facing < 0.0f && facing * facing > 1e-6f * outward.SqrMagnitude() * toEye.SqrMagnitude();
}

// What the world's draws of a frame share.
struct WorldView {
  Matrix4x4 viewProjection;
  Vector3 eye;
  Frustum frustum;
};

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A unit mesh coordinate (-0.5..0.5) as a normalised signed byte across the mesh.
std::int8_t LocalByte(float v) { return static_cast<std::int8_t>(std::lround(std::clamp(v * 2.0f, -1.0f, 1.0f) * 127.0f)); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }


// A frame's data into a buffer the previous frame may still be drawing from: the storage is
// orphaned first (new storage of the same size), so the driver need not wait for the GPU
// before writing. The size only grows.
template <class T>
void Upload(GLenum target, const std::vector<T>& data, GLsizeiptr& capacity) {
  auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(T));
  capacity = std::max(capacity, bytes);
  glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(target, 0, bytes, data.data());
}

// A program's uniform locations, looked up once.
struct Uniforms {
  GLint viewProjection = -1, eye = -1, light = -1, origin = -1, waveA = -1, waveB = -1, waveCount = -1, crest = -1,
        crestLimit = -1, color = -1, screen = -1, atlas = -1, time = -1;

  static Uniforms Of(GLuint program) {
    Uniforms u;
    auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    u.viewProjection = at("uViewProjection");
    u.eye = at("uEye");
    u.light = at("uLight");
    u.origin = at("uOrigin");
    u.waveA = at("uWaveA");
    u.waveB = at("uWaveB");
    u.waveCount = at("uWaveCount");
    u.crest = at("uCrest");
    u.crestLimit = at("uCrestLimit");
    u.color = at("uColor");
    u.screen = at("uScreen");
    u.atlas = at("uAtlas");
    u.time = at("uTime");
    return u;
  }
};

// The calling thread's CPU time where the platform keeps one (so other programs on a busy
// machine do not count), else the wall clock.
double CpuMilliseconds() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
#else
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

}  // namespace

struct GlRenderer::Resources {
  GLuint meshProgram = 0, waterProgram = 0, uiProgram = 0;
  Uniforms mesh, water, ui;
  std::array<MeshShape, kBuiltInMeshCount> shapes;
  GLuint meshVao = 0, meshVbo = 0, meshIbo = 0;
  GLsizeiptr meshVertexCapacity = 0, meshIndexCapacity = 0;
  GLuint waterVao = 0, waterVbo = 0, waterIbo = 0;
  GLsizei waterIndices = 0;
  GLsizeiptr waterVertexCapacity = 0, waterIndexCapacity = 0;
  WaterCells visibleWater;
  GLuint uiVao = 0, uiVbo = 0;
  GLsizeiptr uiCapacity = 0;
  GLuint skyVao = 0, skyVbo = 0;
  GLuint atlasTexture = 0;
  FontAtlas font;
  bool ready = false;
  int drawCalls = 0;

  // One mesh's share of the batch as the last frame built it: its corners and triangles
  // (indices into its own corners), and what they were built from. A mesh drawn again at the
  // same place, in the same colour, seen from the same eye, is copied from here instead of
  // being carried into the world and culled again.
  struct BatchedMesh {
    BuiltInMesh mesh = BuiltInMesh::Box;
    MaterialSurface surface = MaterialSurface::Flat;
    Matrix4x4 world;
    Color color;
    std::uint32_t firstVertex = 0, vertexCount = 0;  // into batchedVertices
    std::uint32_t firstIndex = 0, indexCount = 0;    // into batchedIndices
  };
  std::vector<BatchedMesh> batched, batchedNext;  // by the draw's place in the frame's list
  std::vector<MeshVertex> batchedVertices, batchedVerticesNext;
  std::vector<GLuint> batchedIndices, batchedIndicesNext;
  Matrix4x4 batchedViewProjection;  // the view the batch was culled for
  Vector3 batchedEye;

  // Per-frame scratch, kept for its capacity.
  std::vector<MeshVertex> meshVertices;
  std::vector<Vector3> worldCorners;  // of the mesh being batched
  std::vector<std::int32_t> cornerSlots;  // its corners' places in meshVertices, or -1
  std::vector<GLuint> meshIndices;
  std::vector<UiVertex> uiVertices;
  std::vector<UiVertex> skyVertices;
  // What the UI and sky buffers hold: a frame that builds the same vertices uploads nothing.
  std::vector<UiVertex> drawnUi, drawnSky;
  UiVertexScratch uiScratch;

  ~Resources() {
    glDeleteBuffers(1, &meshVbo);
    glDeleteBuffers(1, &meshIbo);
    glDeleteVertexArrays(1, &meshVao);
    glDeleteBuffers(1, &waterVbo);
    glDeleteBuffers(1, &waterIbo);
    glDeleteVertexArrays(1, &waterVao);
    glDeleteBuffers(1, &uiVbo);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(1, &skyVbo);
    glDeleteVertexArrays(1, &skyVao);
    glDeleteTextures(1, &atlasTexture);
    glDeleteProgram(meshProgram);
    glDeleteProgram(waterProgram);
    glDeleteProgram(uiProgram);
  }

  void UploadMeshes() {
    for (int i = 0; i < kBuiltInMeshCount; ++i) shapes[static_cast<std::size_t>(i)] = MeshShape::Of(static_cast<BuiltInMesh>(i));
    glGenVertexArrays(1, &meshVao);
    glGenBuffers(1, &meshVbo);
    glGenBuffers(1, &meshIbo);
    glBindVertexArray(meshVao);
    glBindBuffer(GL_ARRAY_BUFFER, meshVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshIbo);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, rgba)));
    glEnableVertexAttribArray(kLocal);
    glVertexAttribPointer(kLocal, 4, GL_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, local)));
    glGenVertexArrays(1, &waterVao);
    glGenBuffers(1, &waterVbo);
    glGenBuffers(1, &waterIbo);
    glBindVertexArray(waterVao);
    glBindBuffer(GL_ARRAY_BUFFER, waterVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, waterIbo);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    MakeUiVertexArray(uiVao, uiVbo);
    MakeUiVertexArray(skyVao, skyVbo);
    glBindVertexArray(0);
  }

  // A vertex array of UiVertex (the UI program's) over a new buffer.
  static void MakeUiVertexArray(GLuint& vao, GLuint& vbo) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    auto attribute = [](GLuint slot, GLint size, GLenum type, std::size_t offset) {
      glEnableVertexAttribArray(slot);
      glVertexAttribPointer(slot, size, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(UiVertex),
                            reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 2, GL_FLOAT, offsetof(UiVertex, x));
    attribute(kUv, 2, GL_FLOAT, offsetof(UiVertex, u));
    attribute(kShape, 4, GL_FLOAT, offsetof(UiVertex, shape));
    attribute(kStyle, 3, GL_FLOAT, offsetof(UiVertex, outlineWidth));
    attribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
    attribute(kOutlineColor, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, outlineColor));
  }

  // The atlas texture, empty at first: glyphs are written in as texts ask for them
  // (UploadNewGlyphs).
  void UploadAtlas() {
    if (!font.Loaded()) return;
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE, font.Bitmap().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  // The water's cells in view with their corners (rest positions relative to the grid's
  // centre), uploaded when the choice changed (the camera, the grid or the waves' reach
  // moved): the triangles and corners out of view never reach the driver's vertex stage.
  // Binds the water's vertex array.
  void UploadWaterCells(const WaterGrid& water, const Frustum& frustum) {
    glBindVertexArray(waterVao);
    if (!visibleWater.Choose(water, frustum)) return;
    glBindBuffer(GL_ARRAY_BUFFER, waterVbo);
    Upload(GL_ARRAY_BUFFER, visibleWater.Vertices(), waterVertexCapacity);
    Upload(GL_ELEMENT_ARRAY_BUFFER, visibleWater.Indices(), waterIndexCapacity);
    waterIndices = static_cast<GLsizei>(visibleWater.Indices().size());
  }

  // The atlas rows that glyphs baked since the last upload went to.
  void UploadNewGlyphs() {
    int first = 0, rows = 0;
    if (atlasTexture == 0 || !font.TakeChangedRows(first, rows)) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, FontAtlas::kSize, rows, GL_RED, GL_UNSIGNED_BYTE,
                    font.Bitmap().data() + static_cast<std::size_t>(first) * FontAtlas::kSize);
  }

  void AddToBatch(const MeshDraw& d, const Vector3& eye);
  void DrawMeshes(const DrawList& list, const WorldView& view);
  void DrawWater(const DrawList& list, const WorldView& view);
  void DrawUi(const DrawList& list);
  void DrawSky(const DrawList& list);
};

// The sky as a screen-filling quad shaded from a deep blue at the top of the screen to a hazy
// horizon at the bottom (which the sea covers), both from the sky's colour. Drawn through the
// UI program after the world, at the far depth without writing it: only the pixels the world
// left empty are shaded (a software driver shades no pixel twice where the sea covers the
// screen). Everything in the world is opaque, so the picture is the one drawing the sky
// first would give.
void GlRenderer::Resources::DrawSky(const DrawList& list) {
  const float w = static_cast<float>(std::max(1, list.screenWidth)), h = static_cast<float>(std::max(1, list.screenHeight));
  const Color top{list.sky.r * 0.55f, list.sky.g * 0.7f, list.sky.b * 0.95f, 1.0f};
  const Color haze{list.sky.r + (1.0f - list.sky.r) * 0.55f, list.sky.g + (1.0f - list.sky.g) * 0.5f,
                   list.sky.b + (1.0f - list.sky.b) * 0.4f, 1.0f};
  skyVertices.clear();
  const float corners[6][2] = {{0, 0}, {w, 0}, {w, h}, {0, 0}, {w, h}, {0, h}};
  for (const auto& c : corners) {
    UiVertex v;
    v.x = c[0];
    v.y = c[1];
    v.SetColor(c[1] > 0.0f ? top : haze);
    v.kind = static_cast<float>(UiShape::Solid);
    skyVertices.push_back(v);
  }
  glUseProgram(uiProgram);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDepthRangef(1.0f, 1.0f);
  glDisable(GL_BLEND);
  glUniform2f(ui.screen, w, h);
  glBindVertexArray(skyVao);
  if (skyVertices != drawnSky) {
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skyVertices.size() * sizeof(UiVertex)), skyVertices.data(), GL_DYNAMIC_DRAW);
    drawnSky = skyVertices;
  }
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glDepthRangef(0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  ++drawCalls;
}

// One mesh's triangles that may face the eye, with the corners they use (in first use): a
// driver that shades the whole range of indices it is given then shades no corner that only
// turned-away faces use.
void GlRenderer::Resources::AddToBatch(const MeshDraw& d, const Vector3& eye) {
  const MeshShape& shape = shapes[static_cast<std::size_t>(d.mesh)];
  worldCorners.clear();
  for (const Vector3& corner : shape.corners) worldCorners.push_back(d.world.MultiplyPoint3x4(corner));
  cornerSlots.assign(shape.corners.size(), -1);
  const std::uint8_t rgba[4] = {Channel(d.color.r), Channel(d.color.g), Channel(d.color.b), Channel(d.color.a)};
  const std::int8_t surface = d.surface == MaterialSurface::Mist ? 127 : 0;
  auto slot = [&](GLuint corner) {
    std::int32_t& at = cornerSlots[corner];
    if (at < 0) {
      at = static_cast<std::int32_t>(meshVertices.size());
      const Vector3& p = worldCorners[corner];
      const Vector3& unit = shape.corners[corner];
      meshVertices.push_back({p.x, p.y, p.z, {rgba[0], rgba[1], rgba[2], rgba[3]},
                              {LocalByte(unit.x), LocalByte(unit.y), LocalByte(unit.z), surface}});
    }
    return static_cast<GLuint>(at);
  };
  const bool mirrored = Mirrors(d.world);
  for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    const GLuint a = shape.indices[i];
    const GLuint b = shape.indices[mirrored ? i + 2 : i + 1];
    const GLuint c = shape.indices[mirrored ? i + 1 : i + 2];
    if (ClearlyFacesAway(worldCorners[a], worldCorners[b], worldCorners[c], eye)) continue;
    meshIndices.insert(meshIndices.end(), {slot(a), slot(b), slot(c)});
  }
}

// Every mesh of the frame in one draw: each draw's corners carried into the world on the
// CPU (a few thousand corners), so the driver runs one small vertex pipeline instead of one
// per object or per instance. Meshes wholly out of view are left out: a software driver
// shades and clips every vertex it is given on the submitting thread. A mesh that has not
// moved since the last frame is copied from that frame's batch (BatchedMesh).
void GlRenderer::Resources::DrawMeshes(const DrawList& list, const WorldView& view) {
  if (list.meshes.empty()) return;
  meshVertices.clear();
  meshIndices.clear();
  batchedNext.clear();
  batchedVerticesNext.clear();
  batchedIndicesNext.clear();
  // Bit for bit: the same inputs give the same corners and the same culling.
  const bool sameView = std::memcmp(batchedViewProjection.m, view.viewProjection.m, sizeof(view.viewProjection.m)) == 0 &&
                        std::memcmp(&batchedEye, &view.eye, sizeof(Vector3)) == 0;
  auto unmoved = [](const BatchedMesh& b, const MeshDraw& d) {
    return b.mesh == d.mesh && b.surface == d.surface && std::memcmp(&b.color, &d.color, sizeof(Color)) == 0 &&
           std::memcmp(b.world.m, d.world.m, sizeof(d.world.m)) == 0;
  };
  for (std::size_t i = 0; i < list.meshes.size(); ++i) {
    const MeshDraw& d = list.meshes[i];
    BatchedMesh entry{d.mesh, d.surface, d.world, d.color};
    const std::size_t vertexStart = meshVertices.size(), indexStart = meshIndices.size();
    if (sameView && i < batched.size() && unmoved(batched[i], d)) {
      const BatchedMesh& was = batched[i];
      meshVertices.insert(meshVertices.end(), batchedVertices.begin() + was.firstVertex,
                          batchedVertices.begin() + was.firstVertex + was.vertexCount);
      const auto offset = static_cast<GLuint>(vertexStart);
      for (std::uint32_t k = 0; k < was.indexCount; ++k) meshIndices.push_back(batchedIndices[was.firstIndex + k] + offset);
    } else if (MayBeSeen(d.world, view.frustum)) {
      AddToBatch(d, view.eye);
    }
    entry.firstVertex = static_cast<std::uint32_t>(batchedVerticesNext.size());
    entry.vertexCount = static_cast<std::uint32_t>(meshVertices.size() - vertexStart);
    entry.firstIndex = static_cast<std::uint32_t>(batchedIndicesNext.size());
    entry.indexCount = static_cast<std::uint32_t>(meshIndices.size() - indexStart);
    batchedVerticesNext.insert(batchedVerticesNext.end(), meshVertices.begin() + vertexStart, meshVertices.end());
    for (std::size_t k = indexStart; k < meshIndices.size(); ++k) {
      batchedIndicesNext.push_back(meshIndices[k] - static_cast<GLuint>(vertexStart));
    }
    batchedNext.push_back(entry);
  }
  batched.swap(batchedNext);
  batchedVertices.swap(batchedVerticesNext);
  batchedIndices.swap(batchedIndicesNext);
  batchedViewProjection = view.viewProjection;
  batchedEye = view.eye;
  if (meshIndices.empty()) return;
  glUseProgram(meshProgram);
  glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, view.viewProjection.m);
  glUniform3f(mesh.eye, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(mesh.light, list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
  glUniform1f(mesh.time, list.time);
  glBindVertexArray(meshVao);
  glBindBuffer(GL_ARRAY_BUFFER, meshVbo);
  Upload(GL_ARRAY_BUFFER, meshVertices, meshVertexCapacity);
  Upload(GL_ELEMENT_ARRAY_BUFFER, meshIndices, meshIndexCapacity);
  // The built-in meshes face outward with the Box's winding, which the left-handed world's
  // projection turns clockwise on screen.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(meshIndices.size()), GL_UNSIGNED_INT, nullptr);
  glDisable(GL_CULL_FACE);
  ++drawCalls;
}

void GlRenderer::Resources::DrawWater(const DrawList& list, const WorldView& view) {
  const WaterGrid& grid = list.water;
  if (grid.cells <= 0) return;
  UploadWaterCells(grid, view.frustum);
  if (waterIndices == 0) return;
  glUseProgram(waterProgram);
  glUniformMatrix4fv(water.viewProjection, 1, GL_FALSE, view.viewProjection.m);
  glUniform3f(water.eye, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(water.light, list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
  glUniform3f(water.origin, grid.centre.x, grid.centre.y, grid.centre.z);
  glUniform4fv(water.waveA, WaterShaderWaves::kMaxWaves, grid.waves.a.data());
  glUniform2fv(water.waveB, WaterShaderWaves::kMaxWaves, grid.waves.b.data());
  glUniform1i(water.waveCount, grid.waves.count);
  glUniform1f(water.crestLimit, grid.waves.crestLimit);
  float crest = 0.0f;
  for (int i = 0; i < grid.waves.count; ++i) crest += grid.waves.b[static_cast<std::size_t>(2 * i)];
  glUniform1f(water.crest, std::max(crest, 0.01f));
  glUniform4f(water.color, Clamp01(grid.color.r), Clamp01(grid.color.g), Clamp01(grid.color.b), 1.0f);
  glDrawElements(GL_TRIANGLES, waterIndices, GL_UNSIGNED_INT, nullptr);
  ++drawCalls;
}

void GlRenderer::Resources::DrawUi(const DrawList& list) {
  BuildUiVertices(list, font, uiVertices, uiScratch);
  if (uiVertices.empty()) return;
  glUseProgram(uiProgram);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUniform2f(ui.screen, static_cast<float>(std::max(1, list.screenWidth)), static_cast<float>(std::max(1, list.screenHeight)));
  glUniform1i(ui.atlas, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture);
  UploadNewGlyphs();
  glBindVertexArray(uiVao);
  if (uiVertices != drawnUi) {
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    Upload(GL_ARRAY_BUFFER, uiVertices, uiCapacity);
    drawnUi = uiVertices;
  }
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices.size()));
  ++drawCalls;
}

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() { Detach(); }

bool GlRenderer::Initialize(const GlRendererSettings& settings, MaterialColors colors) {
  settings_ = settings;
  colors_ = std::move(colors);
  gl_ = std::make_unique<Resources>();
  gl_->meshProgram = LinkProgram(GlShaders::MeshVertex(), GlShaders::MeshFragment());
  gl_->waterProgram = LinkProgram(GlShaders::WaterVertex(), GlShaders::WaterFragment());
  gl_->uiProgram = LinkProgram(GlShaders::UiVertex(), GlShaders::UiFragment());
  if (!gl_->meshProgram || !gl_->waterProgram || !gl_->uiProgram) return false;
  gl_->mesh = Uniforms::Of(gl_->meshProgram);
  gl_->water = Uniforms::Of(gl_->waterProgram);
  gl_->ui = Uniforms::Of(gl_->uiProgram);
  gl_->UploadMeshes();
  gl_->font.AddFace(fonts::kBody, settings.fontPath);
  gl_->font.AddFace(fonts::kDisplay, settings.displayFontPath);
  gl_->font.AddFace(fonts::kIcons, settings.iconFontPath);
  gl_->UploadAtlas();
  gl_->ready = true;
  return true;
}

void GlRenderer::Draw(const DrawList& list) {
  glViewport(0, 0, list.screenWidth, list.screenHeight);
  glClearColor(Clamp01(list.sky.r), Clamp01(list.sky.g), Clamp01(list.sky.b), 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  stats_.drawCalls = 0;
  if (!gl_ || !gl_->ready) return;
  gl_->drawCalls = 0;
  if (list.hasCamera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    WorldView view;
    view.viewProjection = list.projection * list.view;
    Matrix4x4 cameraToWorld = list.view.Inverse();
    view.eye = {cameraToWorld.m[12], cameraToWorld.m[13], cameraToWorld.m[14]};
    view.frustum = Frustum::Of(view.viewProjection);
    gl_->DrawMeshes(list, view);
    gl_->DrawWater(list, view);
    gl_->DrawSky(list);
  }
  gl_->DrawUi(list);
  glBindVertexArray(0);
  stats_.drawCalls = gl_->drawCalls;
}

void GlRenderer::RenderScene() {
  double from = CpuMilliseconds();
  BuildDrawList(frame_, colors_, settings_.drawList);
  RenderSettings::ApplyLight(frame_);
  double built = CpuMilliseconds();
  Draw(frame_);
  stats_.sceneWalkMilliseconds = built - from;
  stats_.submitMilliseconds = CpuMilliseconds() - from;
}

void GlRenderer::Attach() {
  if (renderToken_ == 0) renderToken_ = FrameLoop::RenderPhase().Add([this] { RenderScene(); });
}

void GlRenderer::Detach() {
  if (renderToken_ == 0) return;
  FrameLoop::RenderPhase().Remove(renderToken_);
  renderToken_ = 0;
}

}  // namespace engine
