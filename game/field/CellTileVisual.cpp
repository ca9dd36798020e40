#include "game/field/CellTileVisual.h"

#include "engine/core/SceneObject.h"
#include "game/field/CellNode.h"

void CellTileVisual::OnCreate() {
  renderer = GetSceneObject().GetComponent<engine::Renderer>();
  materialColor = defaultColor;
  if (CellNode* cell = GetSceneObject().GetComponentInParent<CellNode>(true)) {
    cell->onTargetedUpdate.Add(this, &CellTileVisual::HandleTargeted);
  }
}

void CellTileVisual::HandleTargeted(CellNode* cell) {
  materialColor = cell && cell->IsTargeted() ? targetedColor : defaultColor;
}
