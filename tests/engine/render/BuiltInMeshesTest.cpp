#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/BuiltInMeshes.h"

namespace {

using engine::BuiltInMesh;
using engine::Vector3;

Vector3 Normal(const std::vector<Vector3>& t, std::size_t i) { return Vector3::Cross(t[i + 1] - t[i], t[i + 2] - t[i]); }

// Six times the enclosed volume, positive when the faces turn outward as the Box's do.
float SignedVolume(const std::vector<Vector3>& t) {
  float sum = 0.0f;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) sum += Vector3::Dot(t[i], Vector3::Cross(t[i + 1], t[i + 2]));
  return sum;
}

// The renderer culls back faces: a face wound the wrong way is a hole in the drawn mesh.
TEST(BuiltInMeshesTest, EveryMeshFitsTheUnitBoxAndFacesOutward) {
  for (int kind = 0; kind < engine::kBuiltInMeshCount; ++kind) {
    const auto mesh = static_cast<BuiltInMesh>(kind);
    std::vector<Vector3> t = engine::BuiltInMeshTriangles(mesh);
    ASSERT_FALSE(t.empty()) << kind;
    ASSERT_EQ(t.size() % 3, 0u) << kind;
    for (const Vector3& p : t) {
      EXPECT_LE(std::fabs(p.x), 0.5001f) << kind;
      EXPECT_LE(std::fabs(p.y), 0.5001f) << kind;
      EXPECT_LE(std::fabs(p.z), 0.5001f) << kind;
    }
    const bool closed = mesh != BuiltInMesh::Plane;
    if (closed) EXPECT_GT(SignedVolume(t), 0.0f) << kind;
    const bool convex = mesh != BuiltInMesh::Ring && mesh != BuiltInMesh::Cross && mesh != BuiltInMesh::Fronds;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      Vector3 n = Normal(t, i);
      if (n.SqrMagnitude() < 1e-10f) continue;  // a sphere's pole
      Vector3 middle = (t[i] + t[i + 1] + t[i + 2]) * (1.0f / 3.0f);
      Vector3 centre = mesh == BuiltInMesh::Plane ? Vector3{0, -1, 0} : Vector3{};
      if (convex) EXPECT_GT(Vector3::Dot(n, middle - centre), 0.0f) << kind << " triangle " << i / 3;
      // The flat marks' caps face up on top and down below.
      if (!convex && std::fabs(n.y) > 1e-6f) EXPECT_EQ(n.y > 0.0f, middle.y > 0.0f) << kind << " triangle " << i / 3;
    }
  }
}

TEST(BuiltInMeshesTest, NamesRoundTripAndUnknownNamesDrawABox) {
  for (const char* name : {"Box", "Plane", "Sphere", "Cylinder", "Ring", "Cross", "Hull"}) {
    EXPECT_TRUE(engine::IsBuiltInMeshName(name)) << name;
  }
  EXPECT_EQ(engine::BuiltInMeshNamed("Hull"), BuiltInMesh::Hull);
  EXPECT_EQ(engine::BuiltInMeshNamed("Cross"), BuiltInMesh::Cross);
  EXPECT_FALSE(engine::IsBuiltInMeshName("Cone"));
  EXPECT_EQ(engine::BuiltInMeshNamed("Cone"), BuiltInMesh::Box);
  EXPECT_EQ(engine::BuiltInMeshNamed(""), BuiltInMesh::Box);
}

}  // namespace
