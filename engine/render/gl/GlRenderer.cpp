#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/gl/FontAtlas.h"

namespace engine {

namespace {

const char* kMeshVertex = R"(#version 300 es
uniform mat4 uMvp;
uniform mat4 uModel;
in vec3 aPosition;
out vec3 vWorld;
void main() {
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = uMvp * vec4(aPosition, 1.0);
})";

const char* kMeshFragment = R"(#version 300 es
precision highp float;
uniform vec4 uColor;
uniform vec3 uLight;
uniform vec3 uEye;
in vec3 vWorld;
out vec4 outColor;
void main() {
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(n, uEye - vWorld) < 0.0) n = -n;
  float diffuse = max(dot(n, -normalize(uLight)), 0.0);
  outColor = vec4(uColor.rgb * (0.35 + 0.65 * diffuse), uColor.a);
})";

const char* kUiVertex = R"(#version 300 es
uniform vec2 uScreen;
in vec2 aPosition;
in vec2 aUv;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kUiFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
uniform sampler2D uAtlas;
uniform float uTextured;
in vec2 vUv;
out vec4 outColor;
void main() {
  float coverage = uTextured > 0.5 ? texture(uAtlas, vUv).r : 1.0;
  outColor = vec4(uColor.rgb, uColor.a * coverage);
})";

GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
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

GLuint LinkProgram(const char* vertex, const char* fragment) {
  GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
  if (!vs || !fs) return 0;
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aUv");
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

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLsizei vertices = 0;
};

std::array<float, 4> Channels(Color c) {
  auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return {clamp(c.r), clamp(c.g), clamp(c.b), clamp(c.a)};
}

}  // namespace

struct GlRenderer::Resources {
  GLuint meshProgram = 0;
  GLuint uiProgram = 0;
  std::array<GpuMesh, 4> meshes{};
  GLuint waterVao = 0, waterVbo = 0, waterIbo = 0;
  int waterCells = -1;
  GLsizei waterIndices = 0;
  GLuint uiVao = 0, uiVbo = 0;
  GLuint atlasTexture = 0;
  FontAtlas font;
  bool ready = false;

  ~Resources() {
    for (GpuMesh& m : meshes) {
      glDeleteBuffers(1, &m.vbo);
      glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteBuffers(1, &waterVbo);
    glDeleteBuffers(1, &waterIbo);
    glDeleteVertexArrays(1, &waterVao);
    glDeleteBuffers(1, &uiVbo);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteTextures(1, &atlasTexture);
    glDeleteProgram(meshProgram);
    glDeleteProgram(uiProgram);
  }

  void UploadMeshes() {
    for (int i = 0; i < 4; ++i) {
      std::vector<Vector3> triangles = BuiltInMeshTriangles(static_cast<BuiltInMesh>(i));
      GpuMesh& m = meshes[static_cast<std::size_t>(i)];
      glGenVertexArrays(1, &m.vao);
      glGenBuffers(1, &m.vbo);
      glBindVertexArray(m.vao);
      glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(Vector3)), triangles.data(), GL_STATIC_DRAW);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
      m.vertices = static_cast<GLsizei>(triangles.size());
    }
    glGenVertexArrays(1, &waterVao);
    glGenBuffers(1, &waterVbo);
    glGenBuffers(1, &waterIbo);
    glBindVertexArray(waterVao);
    glBindBuffer(GL_ARRAY_BUFFER, waterVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, waterIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
  }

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

  void UpdateWater(const WaterGrid& water) {
    glBindVertexArray(waterVao);
    if (water.cells != waterCells) {
      std::vector<GLuint> indices;
      const GLuint row = static_cast<GLuint>(water.cells + 1);
      for (GLuint z = 0; z < static_cast<GLuint>(water.cells); ++z) {
        for (GLuint x = 0; x < static_cast<GLuint>(water.cells); ++x) {
          GLuint a = z * row + x;
          indices.insert(indices.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
      }
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
      waterIndices = static_cast<GLsizei>(indices.size());
      waterCells = water.cells;
    }
    glBindBuffer(GL_ARRAY_BUFFER, waterVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(water.vertices.size() * sizeof(Vector3)), water.vertices.data(), GL_STREAM_DRAW);
  }
};

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() { Detach(); }

bool GlRenderer::Initialize(const GlRendererSettings& settings, MaterialColors colors) {
  settings_ = settings;
  colors_ = std::move(colors);
  gl_ = std::make_unique<Resources>();
  gl_->meshProgram = LinkProgram(kMeshVertex, kMeshFragment);
  gl_->uiProgram = LinkProgram(kUiVertex, kUiFragment);
  if (!gl_->meshProgram || !gl_->uiProgram) return false;
  gl_->UploadMeshes();
  gl_->font.Load(settings.fontPath);
  gl_->UploadAtlas();
  gl_->ready = true;
  return true;
}

namespace {

void SetColor(GLuint program, Color c) {
  auto ch = Channels(c);
  glUniform4f(glGetUniformLocation(program, "uColor"), ch[0], ch[1], ch[2], ch[3]);
}

void DrawUiVertices(const std::vector<float>& vertices) {
  if (vertices.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
}

}  // namespace

void GlRenderer::Draw(const DrawList& list) {
  auto sky = Channels(list.sky);
  glViewport(0, 0, list.screenWidth, list.screenHeight);
  glClearColor(sky[0], sky[1], sky[2], 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!gl_ || !gl_->ready) return;

  if (list.hasCamera) {
    GLuint p = gl_->meshProgram;
    glUseProgram(p);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    Matrix4x4 viewProjection = list.projection * list.view;
    Matrix4x4 eye = list.view.Inverse();
    glUniform3f(glGetUniformLocation(p, "uEye"), eye.m[12], eye.m[13], eye.m[14]);
    glUniform3f(glGetUniformLocation(p, "uLight"), list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
    GLint mvp = glGetUniformLocation(p, "uMvp");
    GLint model = glGetUniformLocation(p, "uModel");
    for (const MeshDraw& d : list.meshes) {
      const GpuMesh& m = gl_->meshes[static_cast<std::size_t>(d.mesh)];
      Matrix4x4 full = viewProjection * d.world;
      glUniformMatrix4fv(mvp, 1, GL_FALSE, full.m);
      glUniformMatrix4fv(model, 1, GL_FALSE, d.world.m);
      SetColor(p, d.color);
      glBindVertexArray(m.vao);
      glDrawArrays(GL_TRIANGLES, 0, m.vertices);
    }
    if (list.water.cells > 0) {
      gl_->UpdateWater(list.water);
      Matrix4x4 identity;
      glUniformMatrix4fv(mvp, 1, GL_FALSE, viewProjection.m);
      glUniformMatrix4fv(model, 1, GL_FALSE, identity.m);
      SetColor(p, list.water.color);
      glDrawElements(GL_TRIANGLES, gl_->waterIndices, GL_UNSIGNED_INT, nullptr);
    }
  }

  GLuint u = gl_->uiProgram;
  glUseProgram(u);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUniform2f(glGetUniformLocation(u, "uScreen"), static_cast<float>(std::max(1, list.screenWidth)),
              static_cast<float>(std::max(1, list.screenHeight)));
  glUniform1i(glGetUniformLocation(u, "uAtlas"), 0);
  GLint textured = glGetUniformLocation(u, "uTextured");
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gl_->atlasTexture);
  glBindVertexArray(gl_->uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, gl_->uiVbo);
  std::vector<float> vertices;
  for (const UiElement& e : list.ui) {
    vertices.clear();
    if (e.kind == UiElement::Kind::Quad) {
      const UiQuad& q = list.quads[static_cast<std::size_t>(e.index)];
      for (Vector2 v : FillTriangles(q)) vertices.insert(vertices.end(), {v.x, v.y, 0.0f, 0.0f});
      glUniform1f(textured, 0.0f);
      SetColor(u, q.color);
    } else {
      const TextRun& t = list.texts[static_cast<std::size_t>(e.index)];
      for (const GlyphQuad& g : gl_->font.Layout(t.text, t.pixelSize, t.rect, t.alignment)) {
        vertices.insert(vertices.end(), {g.x0, g.y0, g.u0, g.v0, g.x1, g.y0, g.u1, g.v0, g.x1, g.y1, g.u1, g.v1,
                                         g.x0, g.y0, g.u0, g.v0, g.x1, g.y1, g.u1, g.v1, g.x0, g.y1, g.u0, g.v1});
      }
      glUniform1f(textured, 1.0f);
      SetColor(u, t.color);
    }
    DrawUiVertices(vertices);
  }
  glBindVertexArray(0);
}

void GlRenderer::RenderScene() { Draw(BuildDrawList(colors_, settings_.drawList)); }

void GlRenderer::Attach() {
  if (renderToken_ == 0) renderToken_ = FrameLoop::RenderPhase().Add([this] { RenderScene(); });
}

void GlRenderer::Detach() {
  if (renderToken_ == 0) return;
  FrameLoop::RenderPhase().Remove(renderToken_);
  renderToken_ = 0;
}

}  // namespace engine
