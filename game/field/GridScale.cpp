/*
 * Turns world boxes into cell counts and cell centres using one shared cell size, which Init sets
 * and the static queries read. The instance GetScale feeds its target's world bounds through the
 * same static path and caches the answer.
 */
#include "game/field/GridScale.h"

#include <cmath>

#include "engine/core/FrameLoop.h"

namespace {

constexpr engine::Vector2 DefaultCellSize{1.0f, 1.0f};
// In cells: how far above a whole count a length may be and still count as it.
constexpr float WholeCellTolerance = 1e-4f;

engine::Vector2& SharedCellSize() {
  static engine::Vector2 cellSize = DefaultCellSize;
  // Registered once, on the first access; an engine reset then puts the shared size back.
  static const engine::EventToken onReset =
      engine::EngineRuntime::ResetHooks().Add([] { cellSize = DefaultCellSize; });
  (void)onReset;
  return cellSize;
}

int CellsAcross(float length, float cell) {
  // Written as a negation so that a NaN cell size also gives 0.
  if (!(cell > 0.0f)) return 0;
  // 3.00005 cells become 2.99995 and round up to 3, while 3.2 cells give 4.
  float cells = std::ceil(length / cell - WholeCellTolerance);
  return cells > 0.0f ? static_cast<int>(cells) : 0;
}

}  // namespace

void GridScale::Init(engine::Vector2 cellSize) { SharedCellSize() = cellSize; }

engine::Vector2 GridScale::CellSize() { return SharedCellSize(); }

engine::Vector2Int GridScale::GetScale(const engine::Bounds& bounds) {
  engine::Vector2 cell = SharedCellSize();
  engine::Vector3 size = bounds.Size();
  return {CellsAcross(size.x, cell.x), CellsAcross(size.z, cell.y)};
}

std::vector<engine::Vector3> GridScale::GetCellPositions(const engine::Bounds& bounds) {
  engine::Vector2Int count = GetScale(bounds);
  std::vector<engine::Vector3> points(static_cast<std::size_t>(count.x) * static_cast<std::size_t>(count.y));
  for (int i = 0; i < count.x; ++i) {
    // With 3 columns, column 1 of row 2 lands at index 7.
    for (int j = 0; j < count.y; ++j) points[static_cast<std::size_t>(i + j * count.x)] = GetCellPosition(bounds, i, j);
  }
  return points;
}

engine::Vector3 GridScale::GetCellPosition(const engine::Bounds& bounds, int i, int j) {
  engine::Vector2 cell = SharedCellSize();
  engine::Vector3 min = bounds.Min();
  return {min.x + cell.x / 2 + static_cast<float>(i) * cell.x, min.y,
          min.z + cell.y / 2 + static_cast<float>(j) * cell.y};
}

engine::Vector2Int GridScale::GetScale() {
  if (isInited_) return scale_;
  engine::Renderer* renderer = target.Get();
  // Leaves isInited_ false, so a target set later is still measured.
  if (!renderer) return {};
  scale_ = GetScale(renderer->WorldBounds());
  x_ = scale_.x;
  z_ = scale_.y;
  isInited_ = true;
  return scale_;
}

int GridScale::GetNodeScale() {
  engine::Vector2Int footprint = GetScale();
  return footprint.x * footprint.y;
}
