#pragma once
// GridFieldController: a grid field of Size.x columns by Size.y rows of CellNode cells.
//
// Init(data) sizes the field object's own BoxCollider to the grid (its centre stays as the
// field template authored it), takes the collider's world box as Bounds, and instantiates
// the cell template `cellTemplate` (engine::Templates) once per cell as a child of the field.
// Cells are listed column by column: cell (i, j) has index i * Size.y + j; each sits at the
// centre of its rectangle at the height of the box's bottom face. The field must already
// stand where it plays (unit scale, no rotation) when Init runs; call it once, on a field
// without cells, on an active field object and outside an open LifecycleBatch (a template
// or scene builder): the cells' components are created as each copy is made, before its
// Initialize raises onInitialzed, only then.
//
// Lookups are linear scans of the cell list. A point on the edge shared by two cells gives
// the first of them in list order. Cells destroyed by someone else count as absent.
// Failures: a data of another type leaves the field without cells; a field object without
// a BoxCollider, or a cell template that cannot be instantiated or has no CellNode, logs an
// error and stops the build (the cells made so far stay).

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"

class GridFieldController : public BaseFieldController {
 public:
  using BaseFieldController::Count;
  using BaseFieldController::ForEachNode;

  EFieldType Type() const override { return EFieldType::Grid; }
  // The field as a grid field, or null for another kind (or none): the sides and the level's
  // record hold their fields as the base class.
  static const GridFieldController* Of(const BaseFieldController* field);
  void Init(const FieldData& data) override;

  BaseNode* GetNode(engine::Vector3 position) const override;
  BaseNode* GetNode(float normalizedX, float normalizedZ, bool inverseX = false,
                    bool inverseZ = false) const override;
  BaseNode* GetNode(int fieldX, int fieldZ, bool inverseX = false, bool inverseZ = false) const override;

  std::vector<BaseNode*> GetNodes(const NodePredicate& predicate) const override;
  std::vector<BaseNode*> GetNodes(const engine::Bounds& bounds) const override;
  void ForEachNode(const engine::Bounds& bounds, const NodeAction& action) const override;

  std::vector<BaseNode*> GetSurroundNodes(const BaseNode* node, int depth = 1) const override;
  std::vector<BaseNode*> GetSurroundNodes(const std::vector<BaseNode*>& nodes, int depth = 1) const override;
  void GetSurroundNodes(const std::vector<BaseNode*>& nodes, int depth, std::vector<BaseNode*>& out) const override;

  void ForEachNode(const NodeAction& action) const override;
  int Count(const NodePredicate& predicate) const override;

  bool IsInnerNode(const BaseNode* node) const override;
  bool IsInnerSpot(engine::Vector3 position) const override;

  // The cells in creation order (entries read null for cells destroyed since).
  const std::vector<engine::Ref<CellNode>>& Cells() const { return cells_; }
  // The field object's box collider, taken at Init; null before.
  engine::BoxCollider* FieldCollider() const { return collider_.Get(); }

  // Name of the cell template (engine::Templates), set by the field template.
  std::string cellTemplate;

 private:
  bool FitCollider(const FieldData& data);
  void BuildCells(const FieldData& data);
  CellNode* MakeCell();

  engine::Ref<engine::BoxCollider> collider_;
  std::vector<engine::Ref<CellNode>> cells_;
};
