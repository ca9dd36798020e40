/*
 * Picks the water cells in view and builds a compact mesh from them. Choose() marks cells through
 * the recursive Visit(), then calls ListCells() only if the marks or the grid's shape changed.
 * Corner() shares vertices between neighbouring cells through a lookup table that ListCells()
 * resets first.
 */
#include "engine/render/WaterCells.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool WaterCells::Choose(const WaterGrid& grid, const Frustum& frustum) {
  const int cells = std::max(grid.cells, 0);
  const bool resized = cells != cells_ || grid.size != size_;
  cells_ = cells;
  size_ = grid.size;
  // The last choice moves to previous_ for the comparison below, and its buffer is reused for the
  // new marks.
  previous_.swap(kept_);
  kept_.assign(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells), 0);
  Reach reach;
  for (int i = 0; i < grid.waves.count; ++i) {
    reach.vertical += std::abs(grid.waves.b[static_cast<std::size_t>(2 * i)]);
    reach.sideways += std::abs(grid.waves.b[static_cast<std::size_t>(2 * i + 1)]);
  }
  if (cells > 0) Visit(grid, frustum, reach, 0, 0, cells, cells);
  // The centre is not compared: the vertices are relative to it, so a grid that moves with the
  // same cells in view keeps its lists.
  if (!resized && kept_ == previous_) return false;
  ListCells(grid);
  return true;
}

// Cells x0..x1 by z0..z1 (ends excluded).
void WaterCells::Visit(const WaterGrid& grid, const Frustum& frustum, Reach reach, int x0, int z0, int x1, int z1) {
  const Vector3 low = grid.RestVertex(x0, z0), high = grid.RestVertex(x1, z1);
  const Vector3 centre{(low.x + high.x) * 0.5f, grid.centre.y, (low.z + high.z) * 0.5f};
  const Vector3 half{(high.x - low.x) * 0.5f + reach.sideways, reach.vertical, (high.z - low.z) * 0.5f + reach.sideways};
  if (!frustum.MayContain(centre, half)) return;
  if (x1 - x0 <= kBlock && z1 - z0 <= kBlock) {
    Keep(x0, z0, x1, z1, grid.cells);
    return;
  }
  // An axis already within kBlock is not split: its middle equals its end, and the tests below
  // skip the empty half. Cells 0..5 split into 0..2 and 2..5, then 2..5 into 2..3 and 3..5.
  const int xm = x1 - x0 > kBlock ? (x0 + x1) / 2 : x1;
  const int zm = z1 - z0 > kBlock ? (z0 + z1) / 2 : z1;
  Visit(grid, frustum, reach, x0, z0, xm, zm);
  if (xm < x1) Visit(grid, frustum, reach, xm, z0, x1, zm);
  if (zm < z1) Visit(grid, frustum, reach, x0, zm, xm, z1);
  if (xm < x1 && zm < z1) Visit(grid, frustum, reach, xm, zm, x1, z1);
}

void WaterCells::Keep(int x0, int z0, int x1, int z1, int cells) {
  for (int z = z0; z < z1; ++z) {
    for (int x = x0; x < x1; ++x) kept_[static_cast<std::size_t>(z * cells + x)] = 1;
  }
}

std::uint32_t WaterCells::Corner(const WaterGrid& local, int x, int z) {
  // A row has one more corner than cells, hence the stride of cells + 1.
  std::int32_t& at = listed_[static_cast<std::size_t>(z * (local.cells + 1) + x)];
  if (at < 0) {
    at = static_cast<std::int32_t>(vertices_.size());
    vertices_.push_back(local.RestVertex(x, z));
  }
  return static_cast<std::uint32_t>(at);
}

void WaterCells::ListCells(const WaterGrid& grid) {
  indices_.clear();
  vertices_.clear();
  const int cells = cells_;
  listed_.assign(static_cast<std::size_t>(cells + 1) * static_cast<std::size_t>(cells + 1), -1);
  WaterGrid local = grid;
  local.centre = Vector3{};
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      if (!kept_[static_cast<std::size_t>(z * cells + x)]) continue;
      const std::uint32_t a = Corner(local, x, z), b = Corner(local, x, z + 1), c = Corner(local, x + 1, z + 1),
                          d = Corner(local, x + 1, z);
      indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }
  }
}

}  // namespace engine
