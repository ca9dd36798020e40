/*
 * Switches the three result objects from one reading of the cell's State, skipping any that is
 * unset.
 */
#include "game/field/CellVisual.h"

#include "game/field/CellNode.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& visual, bool active) {
  if (engine::SceneObject* object = visual.Get()) object->SetActive(active);
}
}  // namespace

void CellVisual::OnCreate() {
  owner = GetSceneObject().GetComponentInParent<CellNode>(true);
  CellNode* cell = owner.Get();
  if (!cell) return;
  cell->onStateUpdate.Add(this, &CellVisual::HandleState);
  // Initialize sets None on a fresh cell that already holds None, which raises no onStateUpdate,
  // so this event gives the first look.
  cell->onInitialzed.Add(this, &CellVisual::HandleInit);
}

void CellVisual::HandleState(CellNode* cell) {
  ECellState state = cell ? cell->State() : ECellState::None;
  Show(defaultVisual, state == ECellState::None);
  Show(missVisual, state == ECellState::Missed);
  Show(hitVisual, state == ECellState::Hitted);
}
