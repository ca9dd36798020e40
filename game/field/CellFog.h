#pragma once
// CellFog: the fog cover of one cell, on a child of the cell template. Its own collider's
// box is the area the fog covers; its animator plays the cover and uncover animation
// through the bool parameter "IsRevealed".
//
// At creation it takes its collider, its animator and its owning cell (the nearest CellNode
// among its parents, itself included), follows the cell's onRevealedUpdate and
// onInitialzed, and registers with NodeFogManager (a new cell is covered, so the fog counts
// as down at once). The handlers stay subscribed for the objects' life.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

class CellNode;

class CellFog : public engine::Component {
 public:
  // Copies the cell's revealed flag, sets the animator's "IsRevealed" to it, then raises
  // onRevealUpdate(this).
  void HandleRevealed(CellNode* cell);
  void HandleInit(CellNode* cell) { HandleRevealed(cell); }

  // A copy of the owning cell's revealed flag, refreshed by the handlers.
  bool IsRevealed() const { return isRevealed; }
  void SetIsRevealed(bool revealed) { isRevealed = revealed; }
  // The fog collider's world bounds as they are now; a zero box at the fog's position
  // without a collider.
  engine::Bounds Bounds() const;

  engine::Ref<engine::Collider> collider;
  engine::Ref<CellNode> owner;
  engine::Ref<engine::Animator> animator;

  // Raised whenever the flag is refreshed, with this fog.
  engine::Event<CellFog*> onRevealUpdate;

 protected:
  void OnCreate() override;

 private:
  bool isRevealed = false;
};
