/*
 * Builds a grid of cells over a field's box and answers which cells lie at a point, at an index,
 * under a box or around other cells. Init runs in a fixed order: the collider is sized from the
 * data, its world box becomes the bounds, and the cells are laid out from that box's min corner.
 * Point lookups test the bounds first and then the cells' own rectangles, while index and
 * neighbour lookups compare field positions.
 */
#include "game/field/GridFieldController.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "game/field/GridScale.h"

void GridFieldController::Init(const FieldData& data) {
  SetData(&data);
  // The data is already stored when the types differ, but size and bounds are left as they were.
  if (data.Type() != Type()) return;
  SetSize(data.Size());
  if (!FitCollider(data)) return;
  SetBounds(collider_->WorldBounds());
  BuildCells(data);
}

bool GridFieldController::FitCollider(const FieldData& data) {
  collider_ = GetSceneObject().GetComponent<engine::BoxCollider>();
  if (!collider_) {
    engine::Log::Error("Grid field \"" + GetSceneObject().Name() + "\" has no box collider");
    return false;
  }
  engine::Vector2 cellSize = data.CellSize();
  engine::Vector2Int size = data.Size();
  collider_->SetSize({cellSize.x * static_cast<float>(size.x), 1.0f, cellSize.y * static_cast<float>(size.y)});
  return true;
}

// Columns outer, rows inner: the list index of cell (i, j) is i * Size.y + j.
void GridFieldController::BuildCells(const FieldData& data) {
  engine::Vector2 cellSize = data.CellSize();
  engine::Vector3 min = Bounds().Min();
  for (int i = 0; i < Size().x; ++i) {
    for (int j = 0; j < Size().y; ++j) {
      CellNode* cell = MakeCell();
      if (!cell) return;
      // With min.x = -10 and a cell width of 2, column 0 is centred at -9 and column 9 at 9.
      engine::Vector3 position{min.x + cellSize.x / 2 + static_cast<float>(i) * cellSize.x, min.y,
                               min.z + cellSize.y / 2 + static_cast<float>(j) * cellSize.y};
      // Listed before Initialize, so a handler of onInitialzed can already find the cell through
      // the field.
      cells_.emplace_back(cell);
      cell->Initialize(this, position, cellSize, {i, j}, data.CellPad());
    }
  }
}

// The copy is made as a child of the field, so it keeps its world placement there.
CellNode* GridFieldController::MakeCell() {
  engine::SceneObject* copy = engine::Templates::Instantiate(cellTemplate, &GetTransform());
  if (!copy) return nullptr;
  auto* cell = copy->GetComponent<CellNode>();
  if (!cell) {
    engine::Log::Error("Cell template \"" + cellTemplate + "\" has no CellNode");
    // Removes the useless copy from under the field; `cell` is null here, which stops BuildCells.
    engine::SceneObject::Destroy(copy);
  }
  return cell;
}

BaseNode* GridFieldController::GetNode(engine::Vector3 position) const {
  if (!IsInnerSpot(position)) return nullptr;
  engine::Vector2 spot{position.x, position.z};
  for (const auto& cell : cells_) {
    if (cell && cell->IsInnerSpot(spot)) return cell.Get();
  }
  return nullptr;
}

BaseNode* GridFieldController::GetNode(float normalizedX, float normalizedZ, bool inverseX, bool inverseZ) const {
  // Mirroring comes before clamping, so an inverted -0.2 becomes 1.2 and then 1, the far edge.
  // Over ten columns, 0.5 falls on the edge shared by columns 4 and 5 and gives column 4.
  float u = engine::Mathf::Clamp01(inverseX ? 1.0f - normalizedX : normalizedX);
  float v = engine::Mathf::Clamp01(inverseZ ? 1.0f - normalizedZ : normalizedZ);
  engine::Vector3 min = Bounds().Min();
  engine::Vector3 max = Bounds().Max();
  engine::Vector3 point{min.x + (max.x - min.x) * u, GetTransform().Position().y, min.z + (max.z - min.z) * v};
  return GetNode(point);
}

// Integer arguments select this overload: GetNode(1, 1) is column 1, row 1, whereas GetNode(1.0f,
// 1.0f) is the far corner. With ten columns, an inverted 2 becomes 7. An index outside the grid
// matches no cell and gives null.
BaseNode* GridFieldController::GetNode(int fieldX, int fieldZ, bool inverseX, bool inverseZ) const {
  if (inverseX) fieldX = Size().x - 1 - fieldX;
  if (inverseZ) fieldZ = Size().y - 1 - fieldZ;
  engine::Vector2Int wanted{fieldX, fieldZ};
  for (const auto& cell : cells_) {
    if (cell && cell->FieldPosition() == wanted) return cell.Get();
  }
  return nullptr;
}

std::vector<BaseNode*> GridFieldController::GetNodes(const NodePredicate& predicate) const {
  std::vector<BaseNode*> out;
  for (const auto& cell : cells_) {
    if (cell && predicate(cell.Get())) out.push_back(cell.Get());
  }
  return out;
}

// Holds one entry per sample of the box's footprint, null where a sample misses the field, so
// callers must check entries. With 2 by 2 cells, a 2 by 6 box gives three entries.
std::vector<BaseNode*> GridFieldController::GetNodes(const engine::Bounds& bounds) const {
  std::vector<BaseNode*> out;
  engine::Vector2Int count = GridScale::GetScale(bounds);
  out.reserve(static_cast<std::size_t>(std::max(count.x * count.y, 0)));
  ForEachNode(bounds, NodeAction([&out](BaseNode* node) { out.push_back(node); }));
  return out;
}

void GridFieldController::ForEachNode(const engine::Bounds& bounds, const NodeAction& action) const {
  engine::Vector2Int count = GridScale::GetScale(bounds);
  // Rows are outer here, the reverse of the cell list's order, and the action also receives null
  // for samples without a cell.
  for (int j = 0; j < count.y; ++j) {
    for (int i = 0; i < count.x; ++i) action(GetNode(GridScale::GetCellPosition(bounds, i, j)));
  }
}

// Takes the square of cells around the node, without the node itself: at depth 1 an inner cell has
// 8 neighbours and corner cell (0, 0) has 3. Depth 0 gives none.
std::vector<BaseNode*> GridFieldController::GetSurroundNodes(const BaseNode* node, int depth) const {
  std::vector<BaseNode*> out;
  if (!node) return out;
  engine::Vector2Int centre = node->FieldPosition();
  for (int x = centre.x - depth; x <= centre.x + depth; ++x) {
    for (int z = centre.y - depth; z <= centre.y + depth; ++z) {
      if (x == centre.x && z == centre.y) continue;
      if (BaseNode* found = GetNode(x, z)) out.push_back(found);
    }
  }
  return out;
}

std::vector<BaseNode*> GridFieldController::GetSurroundNodes(const std::vector<BaseNode*>& nodes, int depth) const {
  std::vector<BaseNode*> out;
  GetSurroundNodes(nodes, depth, out);
  return out;
}

void GridFieldController::GetSurroundNodes(const std::vector<BaseNode*>& nodes, int depth,
                                           std::vector<BaseNode*>& out) const {
  // Clearing happens before `nodes` is read, so `out` must be a different vector.
  out.clear();
  for (const BaseNode* node : nodes) {
    if (!node) continue;
    engine::Vector2Int centre = node->FieldPosition();
    for (int x = centre.x - depth; x <= centre.x + depth; ++x) {
      for (int z = centre.y - depth; z <= centre.y + depth; ++z) {
        if (x == centre.x && z == centre.y) continue;
        BaseNode* found = GetNode(x, z);
        if (!found) continue;
        // Group members and cells already found are dropped, leaving one ring around the whole
        // group: for inner cells (3, 3) and (3, 4) at depth 1, the 3 by 4 block less those two, 10
        // cells.
        bool inGroup = std::find(nodes.begin(), nodes.end(), found) != nodes.end();
        bool repeated = std::find(out.begin(), out.end(), found) != out.end();
        if (!inGroup && !repeated) out.push_back(found);
      }
    }
  }
}

void GridFieldController::ForEachNode(const NodeAction& action) const {
  for (const auto& cell : cells_) {
    if (cell) action(cell.Get());
  }
}

int GridFieldController::Count(const NodePredicate& predicate) const {
  int count = 0;
  for (const auto& cell : cells_) {
    if (cell && predicate(cell.Get())) ++count;
  }
  return count;
}

bool GridFieldController::IsInnerNode(const BaseNode* node) const {
  // A destroyed cell's entry reads null and would otherwise match a null node.
  if (!node) return false;
  return std::any_of(cells_.begin(), cells_.end(), [node](const engine::Ref<CellNode>& c) { return c.Get() == node; });
}

// Height is ignored. The test uses the field's box, not its cells, so it can hold where a cell is
// absent.
bool GridFieldController::IsInnerSpot(engine::Vector3 position) const {
  engine::Vector3 min = Bounds().Min();
  engine::Vector3 max = Bounds().Max();
  return min.x <= position.x && position.x <= max.x && min.z <= position.z && position.z <= max.z;
}

const GridFieldController* GridFieldController::Of(const BaseFieldController* field) {
  // One of the three casts of the game: a grid's cells and scale are asked of a field held as
  // its base class.
  return dynamic_cast<const GridFieldController*>(field);
}
