#include "engine/render/BuiltInMeshes.h"

#include <cmath>

#include "engine/core/Vector2.h"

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

// Turns every triangle of `t` from `first` on to face away from `centre`, in the winding the
// Box's faces have seen from outside. The shapes here are convex pieces, so away from the
// piece's centre is outward.
void FaceOutward(std::vector<Vector3>& t, std::size_t first, Vector3 centre) {
  for (std::size_t i = first; i + 2 < t.size(); i += 3) {
    Vector3 normal = Vector3::Cross(t[i + 1] - t[i], t[i + 2] - t[i]);
    Vector3 middle = (t[i] + t[i + 1] + t[i + 2]) * (1.0f / 3.0f);
    if (Vector3::Dot(normal, middle - centre) < 0.0f) std::swap(t[i + 1], t[i + 2]);
  }
}

// A prism along y over a convex outline in the xz plane (x, z pairs in order around it).
void ConvexPrism(std::vector<Vector3>& t, const std::vector<Vector2>& outline) {
  const std::size_t n = outline.size();
  const std::size_t first = t.size();
  Vector3 centre{};
  for (Vector2 p : outline) centre += Vector3{p.x, 0.0f, p.y} * (1.0f / static_cast<float>(n));
  for (std::size_t i = 0; i < n; ++i) {
    Vector2 a = outline[i], b = outline[(i + 1) % n];
    Quad(t, {a.x, -0.5f, a.y}, {a.x, 0.5f, a.y}, {b.x, 0.5f, b.y}, {b.x, -0.5f, b.y});
  }
  for (std::size_t i = 1; i + 1 < n; ++i) {
    Vector2 a = outline[0], b = outline[i], c = outline[i + 1];
    t.insert(t.end(), {Vector3{a.x, 0.5f, a.y}, Vector3{b.x, 0.5f, b.y}, Vector3{c.x, 0.5f, c.y}});
    t.insert(t.end(), {Vector3{a.x, -0.5f, a.y}, Vector3{c.x, -0.5f, c.y}, Vector3{b.x, -0.5f, b.y}});
  }
  FaceOutward(t, first, centre);
}

// A bar of `width` from `from` to `to` in the xz plane, as a prism.
void Bar(std::vector<Vector3>& t, Vector2 from, Vector2 to, float width) {
  Vector2 along{to.x - from.x, to.y - from.y};
  float length = std::sqrt(along.x * along.x + along.y * along.y);
  Vector2 side{-along.y / length * width * 0.5f, along.x / length * width * 0.5f};
  ConvexPrism(t, {{from.x - side.x, from.y - side.y}, {to.x - side.x, to.y - side.y}, {to.x + side.x, to.y + side.y},
                  {from.x + side.x, from.y + side.y}});
}

Vector2 OnCircle(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

std::vector<Vector3> Ring() {
  const int segments = 20;
  const float outer = 0.5f, inner = 0.38f;
  std::vector<Vector3> t;
  for (int s = 0; s < segments; ++s) {
    float a0 = 2.0f * kPi * static_cast<float>(s) / segments, a1 = 2.0f * kPi * static_cast<float>(s + 1) / segments;
    ConvexPrism(t, {OnCircle(inner, a0), OnCircle(outer, a0), OnCircle(outer, a1), OnCircle(inner, a1)});
  }
  for (int k = 0; k < 4; ++k) {
    float a = kPi * 0.5f * static_cast<float>(k);
    Bar(t, OnCircle(0.14f, a), OnCircle(inner + 0.02f, a), 0.09f);
  }
  return t;
}

std::vector<Vector3> Cross() {
  std::vector<Vector3> t;
  const float reach = 0.42f, width = 0.22f;
  Bar(t, {-reach, -reach}, {reach, reach}, width);
  Bar(t, {-reach, reach}, {reach, -reach}, width);
  return t;
}

// Lofts the deck outline (y = 0.5) down to the keel outline (y = -0.5); both are convex,
// with as many points, in the same order.
std::vector<Vector3> Hull() {
  const std::vector<Vector2> deck{{-0.5f, -0.42f}, {0.1f, -0.5f}, {0.5f, 0.0f}, {0.1f, 0.5f}, {-0.5f, 0.42f}};
  const std::vector<Vector2> keel{{-0.42f, -0.2f}, {0.05f, -0.25f}, {0.32f, 0.0f}, {0.05f, 0.25f}, {-0.42f, 0.2f}};
  std::vector<Vector3> t;
  const std::size_t n = deck.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    Quad(t, {keel[i].x, -0.5f, keel[i].y}, {deck[i].x, 0.5f, deck[i].y}, {deck[j].x, 0.5f, deck[j].y},
         {keel[j].x, -0.5f, keel[j].y});
  }
  for (std::size_t i = 1; i + 1 < n; ++i) {
    t.insert(t.end(), {Vector3{deck[0].x, 0.5f, deck[0].y}, Vector3{deck[i].x, 0.5f, deck[i].y},
                       Vector3{deck[i + 1].x, 0.5f, deck[i + 1].y}});
    t.insert(t.end(), {Vector3{keel[0].x, -0.5f, keel[0].y}, Vector3{keel[i + 1].x, -0.5f, keel[i + 1].y},
                       Vector3{keel[i].x, -0.5f, keel[i].y}});
  }
  return t;
}

// A ring of the lofts below: `radius` at height y, each of its points pulled in by its own
// factor of `dents` (the lofts' rocky outline, fixed so every run draws the same shape),
// turned by `turn` radians.
struct LoftRing {
  float y;
  float radius;
  float turn;
};

std::vector<Vector3> Loft(const std::vector<LoftRing>& rings, const std::vector<float>& dents, Vector3 apex) {
  const std::size_t n = dents.size();
  auto point = [&](const LoftRing& ring, std::size_t i) {
    const float a = 2.0f * kPi * static_cast<float>(i % n) / static_cast<float>(n) + ring.turn;
    Vector2 p = OnCircle(ring.radius * dents[i % n], a);
    return Vector3{p.x, ring.y, p.y};
  };
  std::vector<Vector3> t;
  for (std::size_t i = 1; i + 1 < n; ++i) t.insert(t.end(), {point(rings[0], 0), point(rings[0], i), point(rings[0], i + 1)});
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    for (std::size_t i = 0; i < n; ++i) {
      t.insert(t.end(), {point(rings[r], i), point(rings[r + 1], i), point(rings[r + 1], i + 1)});
      t.insert(t.end(), {point(rings[r], i), point(rings[r + 1], i + 1), point(rings[r], i + 1)});
    }
  }
  for (std::size_t i = 0; i < n; ++i) t.insert(t.end(), {point(rings.back(), i), apex, point(rings.back(), i + 1)});
  return t;
}

// A low island: a wide beach under a sloping, faceted hill with a flattened top.
std::vector<Vector3> Island() {
  const std::vector<float> dents{1.0f, 0.93f, 0.97f, 0.9f, 1.0f, 0.95f, 0.88f, 0.98f, 0.92f, 0.96f, 0.9f};
  return Loft({{-0.5f, 0.5f, 0.0f}, {-0.25f, 0.47f, 0.1f}, {0.05f, 0.34f, 0.25f}, {0.35f, 0.2f, 0.4f}, {0.48f, 0.08f, 0.6f}},
              dents, {0.02f, 0.5f, -0.01f});
}

// A boulder: few, large facets, its peak off the middle.
std::vector<Vector3> Rock() {
  const std::vector<float> dents{1.0f, 0.8f, 0.95f, 0.85f, 0.9f, 0.78f, 0.97f};
  return Loft({{-0.5f, 0.42f, 0.0f}, {-0.05f, 0.5f, 0.3f}, {0.3f, 0.3f, 0.8f}}, dents, {0.06f, 0.5f, 0.04f});
}

// Palm leaves seen from above: blades from the crown outwards, as flat prisms.
std::vector<Vector3> Fronds() {
  std::vector<Vector3> t;
  const int blades = 7;
  for (int k = 0; k < blades; ++k) {
    const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(blades) + 0.3f;
    Bar(t, OnCircle(0.04f, a), OnCircle(0.49f, a), 0.16f);
  }
  return t;
}

constexpr std::string_view kNames[kBuiltInMeshCount] = {"Box",  "Plane", "Sphere", "Cylinder", "Ring",
                                                        "Cross", "Hull", "Island", "Rock",     "Fronds"};

}  // namespace

BuiltInMesh BuiltInMeshNamed(std::string_view name) {
  for (int i = 0; i < kBuiltInMeshCount; ++i) {
    if (kNames[i] == name) return static_cast<BuiltInMesh>(i);
  }
  return BuiltInMesh::Box;
}

bool IsBuiltInMeshName(std::string_view name) {
  for (std::string_view known : kNames) {
    if (known == name) return true;
  }
  return false;
}

const char* BuiltInMeshNames() { return "Box, Plane, Sphere, Cylinder, Ring, Cross, Hull, Island, Rock, Fronds"; }

namespace {

std::vector<Vector3> Outward(std::vector<Vector3> t, Vector3 centre) {
  FaceOutward(t, 0, centre);
  return t;
}

}  // namespace

// Every face is wound as the Box's are seen from outside, so a renderer may cull back faces.
std::vector<Vector3> BuiltInMeshTriangles(BuiltInMesh mesh) {
  switch (mesh) {
    case BuiltInMesh::Plane: return Outward(Plane(), {0, -1, 0});
    case BuiltInMesh::Sphere: return Outward(Sphere(), {});
    case BuiltInMesh::Cylinder: return Outward(Cylinder(), {});
    case BuiltInMesh::Ring: return Ring();
    case BuiltInMesh::Cross: return Cross();
    case BuiltInMesh::Hull: return Outward(Hull(), {});
    case BuiltInMesh::Island: return Outward(Island(), {});
    case BuiltInMesh::Rock: return Outward(Rock(), {});
    case BuiltInMesh::Fronds: return Fronds();
    case BuiltInMesh::Box: break;
  }
  return Box();
}

}  // namespace engine
