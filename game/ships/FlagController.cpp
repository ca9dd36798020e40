/*
 * Looks up the object's renderer once at creation and later sets its material by name.
 */
#include "game/ships/FlagController.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

void FlagController::OnCreate() { renderer = GetSceneObject().GetComponent<engine::Renderer>(); }

void FlagController::Apply(const std::string& flag) {
  if (renderer) renderer->material = flag;
}
