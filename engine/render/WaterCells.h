#pragma once
// WaterCells: the cells of the frame's water grid that the camera may see, as the index list
// that draws only them. A cell counts as its rest quad widened by the waves' reach (the sum
// of amplitude * steepness sideways, the sum of amplitudes up and down: the most
// WaterShaderWaves can move a vertex), so a dropped cell has no displaced triangle in view.
// The grid's sea is much larger than the view; the choice is made over blocks of cells,
// halved while they straddle the view's boundary, down to blocks of kBlock x kBlock cells.
//
// The kept cells come with their own vertices: the rest positions (relative to the grid's
// centre) of the corners they use, in the order they are first used, and two triangles a
// cell in the grid's order (rows along z, x within a row) with the corners as the whole
// grid's list takes them. A driver that shades the whole range of indices it is given then
// shades only corners in view. The lists keep their capacity.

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
  // Six indices (two triangles) per kept cell, into Vertices().
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  int KeptCells() const { return static_cast<int>(indices_.size() / 6); }

 private:
  struct Reach {
    float sideways = 0.0f;
    float vertical = 0.0f;
  };
  void Visit(const WaterGrid& grid, const Frustum& frustum, Reach reach, int x0, int z0, int x1, int z1);
  void Keep(int x0, int z0, int x1, int z1, int cells);
  void ListCells(const WaterGrid& grid);
  std::uint32_t Corner(const WaterGrid& local, int x, int z);

  std::vector<std::uint8_t> kept_;  // one per cell, row-major
  std::vector<std::uint8_t> previous_;
  std::vector<std::uint32_t> indices_;
  std::vector<Vector3> vertices_;
  std::vector<std::int32_t> listed_;  // per grid corner: its place in vertices_, or -1
  int cells_ = -1;
  float size_ = -1.0f;
};

}  // namespace engine
