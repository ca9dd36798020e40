/*
 * Recolours and shows or hides the tile's renderer as its cell's events arrive.
 */
#include "game/field/CellTileVisual.h"

#include "engine/core/SceneObject.h"
#include "game/field/CellNode.h"

void CellTileVisual::OnCreate() {
  renderer = GetSceneObject().GetComponent<engine::Renderer>();
  materialColor = defaultColor;
  if (engine::Renderer* r = renderer.Get()) r->SetInstanceColor(materialColor);
  if (CellNode* cell = GetSceneObject().GetComponentInParent<CellNode>(true)) {
    cell->onTargetedUpdate.Add(this, &CellTileVisual::HandleTargeted);
    cell->onRevealedUpdate.Add(this, &CellTileVisual::HandleRevealed);
    // Needed for the start: a new cell is already covered, so Initialize changes nothing there and
    // raises no onRevealedUpdate to hide the tile.
    HandleRevealed(cell);
  }
}

void CellTileVisual::HandleRevealed(CellNode* cell) {
  // Without a cell the tile is drawn.
  if (engine::Renderer* r = renderer.Get()) r->SetEnabled(!cell || cell->IsRevealed());
}

void CellTileVisual::HandleTargeted(CellNode* cell) {
  materialColor = cell && cell->IsTargeted() ? targetedColor : defaultColor;
  if (engine::Renderer* r = renderer.Get()) r->SetInstanceColor(materialColor);
}
