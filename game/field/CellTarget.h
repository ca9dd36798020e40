#pragma once
// CellTarget: the target marker of a cell, on a child of the cell template. Its object is
// active exactly while the cell is targeted, and it stands `revealedGap` higher while the
// cell is revealed than while it is covered.
//
// At creation it takes its owning cell (the nearest CellNode among its parents) and follows
// its onTargetedUpdate, onInitialzed and onRevealedUpdate. The marker must be active in the
// template so that it is created with the cell; the cell's Initialize then hides it. The
// height moves only on reveal events, which the cell raises on changes only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CellNode;

class CellTarget : public engine::Component {
 public:
  // Activates the marker's own object exactly when the cell is targeted.
  void HandleTargeted(CellNode* cell);
  void HandleInitialized(CellNode* cell) { HandleTargeted(cell); }
  // Raises the marker by revealedGap when the cell has become revealed, lowers it by
  // revealedGap when it has become covered (local position, y axis).
  void HandleReveal(CellNode* cell);

  // World units, set by the template.
  float revealedGap = 0.0f;
  engine::Ref<CellNode> owner;

 protected:
  void OnCreate() override;
};
