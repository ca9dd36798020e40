/*
 * Answers the owning cell's events by switching the marker's object on or off and moving it up or
 * down.
 */
#include "game/field/CellTarget.h"

#include "engine/core/SceneObject.h"
#include "game/field/CellNode.h"

void CellTarget::OnCreate() {
  owner = GetSceneObject().GetComponentInParent<CellNode>(true);
  CellNode* cell = owner.Get();
  if (!cell) return;
  cell->onTargetedUpdate.Add(this, &CellTarget::HandleTargeted);
  cell->onInitialzed.Add(this, &CellTarget::HandleInitialized);
  cell->onRevealedUpdate.Add(this, &CellTarget::HandleReveal);
}

void CellTarget::HandleTargeted(CellNode* cell) { GetSceneObject().SetActive(cell && cell->IsTargeted()); }

void CellTarget::HandleReveal(CellNode* cell) {
  if (!cell) return;
  engine::Transform& t = GetTransform();
  // The shift is relative: with a gap of 0.5, revealing adds 0.5 and covering again subtracts it,
  // so a repeated equal event would move the marker twice.
  engine::Vector3 shift{0.0f, cell->IsRevealed() ? revealedGap : -revealedGap, 0.0f};
  t.SetLocalPosition(t.LocalPosition() + shift);
}
