/*
 * Mirrors the fog's revealed flag onto the renderer beside it; the direct call at creation sets
 * the starting look before any event.
 */
#include "game/field/CellFogLook.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "game/field/CellFog.h"

void CellFogLook::OnCreate() {
  auto* fog = GetSceneObject().GetComponent<CellFog>();
  if (!fog) return;
  fog->onRevealUpdate.Add(this, &CellFogLook::Show);
  Show(fog);
}

void CellFogLook::Show(CellFog* fog) {
  if (auto* mesh = GetSceneObject().GetComponent<engine::Renderer>()) mesh->SetEnabled(!fog->IsRevealed());
}
