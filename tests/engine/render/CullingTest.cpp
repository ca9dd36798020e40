#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "engine/camera/Matrix4x4.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/WaterCells.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z, 90 degrees up and down, square, clip 1..100.
Matrix4x4 LookingAlongZ() { return Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 100.0f); }

// A camera 10 units up, looking straight down at the sea (view space: +z forward).
Matrix4x4 LookingDownFromTen() {
  Matrix4x4 view = Matrix4x4::TRS({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One()).Inverse();
  return Matrix4x4::Perspective(60.0f, 1.0f, 0.5f, 50.0f) * view;
}

struct BoxCase {
  const char* name;
  Vector3 centre;
  Vector3 half;
  bool mayBeSeen;
};

TEST(FrustumTest, DropsOnlyBoxesWhollyOutsideOnePlane) {
  const Frustum frustum = Frustum::Of(LookingAlongZ());
  const BoxCase cases[] = {
      {"ahead", {0, 0, 10}, {1, 1, 1}, true},
      {"behind the eye", {0, 0, -5}, {1, 1, 1}, false},
      {"nearer than the near plane", {0, 0, 0.4f}, {0.2f, 0.2f, 0.2f}, false},
      {"past the far plane", {0, 0, 120}, {5, 5, 5}, false},
      {"left of the view", {-20, 0, 10}, {1, 1, 1}, false},
      {"above the view", {0, 20, 10}, {1, 1, 1}, false},
      {"straddling the left plane", {-10.5f, 0, 10}, {1, 1, 1}, true},
      {"touching the right plane", {11, 0, 10}, {1, 1, 1}, true},
      {"around the eye", {0, 0, 0}, {3, 3, 3}, true},
  };
  for (const BoxCase& c : cases) EXPECT_EQ(frustum.MayContain(c.centre, c.half), c.mayBeSeen) << c.name;
}

WaterGrid Sea(int cells, float size) {
  WaterGrid grid;
  grid.cells = cells;
  grid.size = size;
  return grid;
}

// The grid corners (x, z) the kept cells use, from their rest positions (the test's grid is
// centred on the origin: corner x lies at -size / 2 + x * step).
struct Corner {
  int x, z;
  bool operator<(const Corner& o) const { return z != o.z ? z < o.z : x < o.x; }
  bool operator==(const Corner& o) const { return x == o.x && z == o.z; }
};

Corner CornerAt(const WaterGrid& grid, Vector3 rest) {
  const float step = grid.size / static_cast<float>(grid.cells);
  return {static_cast<int>(std::lround((rest.x + grid.size / 2) / step)), static_cast<int>(std::lround((rest.z + grid.size / 2) / step))};
}

// Every cell with a corner on the screen is kept, cells far outside are not, and the kept
// cells list their two triangles as the whole grid does, in its order.
TEST(WaterCellsTest, KeepsTheCellsInViewInTheGridsOrder) {
  const Matrix4x4 viewProjection = LookingDownFromTen();
  const Frustum frustum = Frustum::Of(viewProjection);
  const WaterGrid grid = Sea(64, 80.0f);
  WaterCells cells;
  EXPECT_TRUE(cells.Choose(grid, frustum));
  EXPECT_GT(cells.KeptCells(), 0);
  EXPECT_LT(cells.KeptCells(), 64 * 64 / 4) << "most of the sea is out of view";

  const std::vector<std::uint32_t>& i = cells.Indices();
  std::set<Corner> used;
  for (std::uint32_t index : i) used.insert(CornerAt(grid, cells.Vertices().at(index)));
  EXPECT_EQ(used.size(), cells.Vertices().size()) << "every listed corner is used once";
  for (int z = 0; z <= 64; ++z) {
    for (int x = 0; x <= 64; ++x) {
      const Vector3 p = viewProjection.MultiplyPoint(grid.RestVertex(x, z));
      const bool onScreen = std::abs(p.x) < 1.0f && std::abs(p.y) < 1.0f && std::abs(p.z) < 1.0f;
      if (onScreen) {
        EXPECT_TRUE(used.count({x, z})) << x << "," << z;
      }
    }
  }
  EXPECT_FALSE(used.count({0, 0})) << "a far corner of the sea";

  ASSERT_EQ(i.size() % 6, 0u);
  Corner last{-1, -1};
  for (std::size_t t = 0; t < i.size(); t += 6) {
    Corner c[6];
    for (int k = 0; k < 6; ++k) c[k] = CornerAt(grid, cells.Vertices()[i[t + static_cast<std::size_t>(k)]]);
    const Corner a = c[0];
    const Corner expected[6] = {a, {a.x, a.z + 1}, {a.x + 1, a.z + 1}, a, {a.x + 1, a.z + 1}, {a.x + 1, a.z}};
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(c[k] == expected[k]) << "cell " << a.x << "," << a.z << " corner " << k;
    EXPECT_TRUE(last < a) << "cells in the grid's order";
    last = a;
  }
}

// Waves can lift and push a cell's triangles into view: their reach widens every cell.
TEST(WaterCellsTest, WavesWidenTheCellsAndAChangedChoiceIsReported) {
  const Frustum frustum = Frustum::Of(LookingDownFromTen());
  WaterGrid grid = Sea(64, 80.0f);
  WaterCells cells;
  cells.Choose(grid, frustum);
  const int calm = cells.KeptCells();
  EXPECT_FALSE(cells.Choose(grid, frustum)) << "the same view keeps the list";

  grid.waves.count = 1;
  grid.waves.b = {0.5f, 2.0f};  // amplitude 0.5, sideways reach 2
  EXPECT_TRUE(cells.Choose(grid, frustum));
  EXPECT_GT(cells.KeptCells(), calm);

  grid.centre = {200, 0, 0};
  EXPECT_TRUE(cells.Choose(grid, frustum));
  EXPECT_EQ(cells.KeptCells(), 0) << "a sea moved out of view";
}

}  // namespace
