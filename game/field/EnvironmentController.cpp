/*
 * Reduces the scene water's displacement vector to its vertical component.
 */
#include "game/field/EnvironmentController.h"

#include "engine/water/SceneWater.h"

float EnvironmentController::GetWaterDisplacement(engine::Vector3 position) const {
  return engine::SceneWater::DisplacementAt(position).y;
}
