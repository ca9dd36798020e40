/*
 * Mirrors a cell's revealed flag into the fog's animation and passes the change on to listeners.
 */
#include "game/field/CellFog.h"

#include "engine/core/SceneObject.h"
#include "game/field/CellNode.h"
#include "game/field/NodeFogManager.h"

void CellFog::OnCreate() {
  collider = GetSceneObject().GetComponent<engine::Collider>();
  animator = GetSceneObject().GetComponent<engine::Animator>();
  owner = GetSceneObject().GetComponentInParent<CellNode>(true);
  if (CellNode* cell = owner.Get()) {
    cell->onRevealedUpdate.Add(this, &CellFog::HandleRevealed);
    cell->onInitialzed.Add(this, &CellFog::HandleInit);
    // Only the flag is copied here; the animator and listeners wait for the first handler call.
    isRevealed = cell->IsRevealed();
  }
  if (NodeFogManager* manager = NodeFogManager::Instance()) manager->Register(this);
}

void CellFog::HandleRevealed(CellNode* cell) {
  // A null cell counts as covered. Flag and animator are updated before listeners are told.
  isRevealed = cell && cell->IsRevealed();
  if (engine::Animator* a = animator.Get()) a->SetBool("IsRevealed", isRevealed);
  onRevealUpdate.Invoke(this);
}

engine::Bounds CellFog::Bounds() const {
  if (const engine::Collider* c = collider.Get()) return c->WorldBounds();
  return engine::Bounds(GetTransform().Position(), {});
}
