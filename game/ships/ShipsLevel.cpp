#include "game/ships/ShipsLevel.h"

#include "game/battle/EnvironmentController.h"
#include "game/battle/SharedData.h"

float ShipsLevel::WaterDisplacement(engine::Vector3 point) {
  if (waterDisplacement) return waterDisplacement(point);
  SharedData* level = SharedData::Instance();
  EnvironmentController* environment = level ? level->Environment() : nullptr;
  return environment ? environment->GetWaterDisplacement(point) : 0.0f;
}

std::vector<BaseFieldController*> ShipsLevel::Fields() {
  if (fields) return fields();
  SharedData* level = SharedData::Instance();
  return level ? level->Fields() : std::vector<BaseFieldController*>{};
}
