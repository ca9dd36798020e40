#pragma once
// GridScale: measures how many grid cells an object covers (its footprint) and samples a
// world box onto the grid. Sits on ship templates; `target` is the renderer whose world
// bounds define the object's footprint.
//
// The cell size is shared by every instance: battle setup sets it once per level, to the
// level's field cell size, before anything is measured (Init). It starts at (1, 1) and goes
// back to that on an engine reset. x is the cell width along world x, y its depth along z.
//
// Footprint of a box: (ceiling(size.x / cellSize.x), ceiling(size.z / cellSize.y)). A size
// within 1e-4 of a cell above a whole number of cells counts as that number, so the float
// noise of a transformed box does not add a column; an axis with a cell size of 0 or less
// counts 0.
//
// GetScale() measures the object once, on its first call, and keeps the result for the
// object's life (also across reuse from the pool): the first call must come while the object
// stands unturned. Without a target it answers (0, 0) and measures again at the next call.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Renderer.h"

class GridScale : public engine::Component {
 public:
  // Sets the shared cell size, in world units.
  static void Init(engine::Vector2 cellSize);
  static engine::Vector2 CellSize();

  // Footprint of a world box: x columns, y rows.
  static engine::Vector2Int GetScale(const engine::Bounds& bounds);
  // The centres of the cells of the box's footprint laid from the box's min corner, at the
  // box's bottom height; the sample of column i and row j is at index i + j * columns.
  static std::vector<engine::Vector3> GetCellPositions(const engine::Bounds& bounds);
  // The sample of column i and row j of the box's footprint (as in GetCellPositions).
  static engine::Vector3 GetCellPosition(const engine::Bounds& bounds, int i, int j);

  // This object's footprint, measured on the first call and cached.
  engine::Vector2Int GetScale();
  // Columns times rows of GetScale(): the number of decks.
  int GetNodeScale();

  bool IsInited() const { return isInited_; }
  // The cached footprint counts (0 before the first measure).
  int X() const { return x_; }
  int Z() const { return z_; }

  // The part whose world bounds define the footprint, set by the template.
  engine::Ref<engine::Renderer> target;

 private:
  int x_ = 0;
  int z_ = 0;
  bool isInited_ = false;
  engine::Vector2Int scale_{};
};
