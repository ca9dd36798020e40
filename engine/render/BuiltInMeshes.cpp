#include "engine/render/BuiltInMeshes.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

void Quad(std::vector<Vector3>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

std::vector<Vector3> Box() {
  std::vector<Vector3> t;
  const float h = 0.5f;
  Quad(t, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // back (-z)
  Quad(t, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // front (+z)
  Quad(t, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // left
  Quad(t, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right
  Quad(t, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top
  Quad(t, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
  return t;
}

std::vector<Vector3> Plane() {
  std::vector<Vector3> t;
  Quad(t, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
  return t;
}

Vector3 SpherePoint(int ring, int rings, int segment, int segments) {
  float theta = kPi * static_cast<float>(ring) / static_cast<float>(rings);
  float phi = 2.0f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
  return {0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta), 0.5f * std::sin(theta) * std::sin(phi)};
}

std::vector<Vector3> Sphere() {
  const int rings = 8, segments = 12;
  std::vector<Vector3> t;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      Quad(t, SpherePoint(r, rings, s, segments), SpherePoint(r, rings, s + 1, segments),
           SpherePoint(r + 1, rings, s + 1, segments), SpherePoint(r + 1, rings, s, segments));
    }
  }
  return t;
}

std::vector<Vector3> Cylinder() {
  const int segments = 16;
  std::vector<Vector3> t;
  auto rim = [](int s, float y) {
    float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    return Vector3{0.5f * std::cos(phi), y, 0.5f * std::sin(phi)};
  };
  for (int s = 0; s < segments; ++s) {
    Quad(t, rim(s, -0.5f), rim(s, 0.5f), rim(s + 1, 0.5f), rim(s + 1, -0.5f));
    t.insert(t.end(), {Vector3{0, 0.5f, 0}, rim(s + 1, 0.5f), rim(s, 0.5f)});
    t.insert(t.end(), {Vector3{0, -0.5f, 0}, rim(s, -0.5f), rim(s + 1, -0.5f)});
  }
  return t;
}

}  // namespace

BuiltInMesh BuiltInMeshNamed(std::string_view name) {
  if (name == "Plane") return BuiltInMesh::Plane;
  if (name == "Sphere") return BuiltInMesh::Sphere;
  if (name == "Cylinder") return BuiltInMesh::Cylinder;
  return BuiltInMesh::Box;
}

bool IsBuiltInMeshName(std::string_view name) {
  return name == "Box" || name == "Plane" || name == "Sphere" || name == "Cylinder";
}

std::vector<Vector3> BuiltInMeshTriangles(BuiltInMesh mesh) {
  switch (mesh) {
    case BuiltInMesh::Plane: return Plane();
    case BuiltInMesh::Sphere: return Sphere();
    case BuiltInMesh::Cylinder: return Cylinder();
    case BuiltInMesh::Box: break;
  }
  return Box();
}

}  // namespace engine
