#pragma once
// CellVisual: the result look of a cell: exactly one of defaultVisual (no result),
// missVisual (Missed) and hitVisual (Hitted) is active, following the cell's State.
//
// At creation it takes its owning cell (the nearest CellNode among its parents, itself
// included) and follows its onStateUpdate and onInitialzed; a reveal alone does not refresh
// the look.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class CellNode;

class CellVisual : public engine::Component {
 public:
  void HandleState(CellNode* cell);
  void HandleInit(CellNode* cell) { HandleState(cell); }

  // Set by the template.
  engine::Ref<engine::SceneObject> defaultVisual;
  engine::Ref<engine::SceneObject> missVisual;
  engine::Ref<engine::SceneObject> hitVisual;
  engine::Ref<CellNode> owner;

 protected:
  void OnCreate() override;
};
