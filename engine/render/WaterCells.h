#pragma once
// WaterCells: the cells of the frame's water grid that the camera may see, as the index list
// that draws only them. A cell counts as its rest quad widened by the waves' reach (the sum
// of amplitude * steepness sideways, the sum of amplitudes up and down: the most
// WaterShaderWaves can move a vertex), so a dropped cell has no displaced triangle in view.
// The grid's sea is much larger than the view; the choice is made over blocks of cells,
// halved while they straddle the view's boundary, down to blocks of kBlock x kBlock cells.
//
// Indices are those of the whole grid's list, cell by cell in its order (rows along z, x
// within a row; vertices row-major, cells + 1 to a row), kept cells only: the kept triangles
// are drawn exactly as before, in the same order. The lists keep their capacity.

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"

namespace engine {

class WaterCells {
 public:
  static constexpr int kBlock = 2;

  // Chooses the cells of `grid` that `frustum` may contain. True when the list differs from
  // the one the previous call left (a renderer uploads it again only then).
  bool Choose(const WaterGrid& grid, const Frustum& frustum);
  // Six indices (two triangles) per kept cell.
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  int KeptCells() const { return static_cast<int>(indices_.size() / 6); }

 private:
  struct Reach {
    float sideways = 0.0f;
    float vertical = 0.0f;
  };
  void Visit(const WaterGrid& grid, const Frustum& frustum, Reach reach, int x0, int z0, int x1, int z1);
  void Keep(int x0, int z0, int x1, int z1, int cells);
  void ListIndices(int cells);

  std::vector<std::uint8_t> kept_;  // one per cell, row-major
  std::vector<std::uint8_t> previous_;
  std::vector<std::uint32_t> indices_;
  int cells_ = -1;
};

}  // namespace engine
