/*
 * Resolves a point by linear scan, so the earliest listed field wins an overlap.
 */
#include "game/ships/ShipsLevel.h"

#include "game/field/BaseFieldController.h"

BaseFieldController* ShipsLevel::GetFieldAt(engine::Vector3 point) const {
  for (BaseFieldController* field : GetFields()) {
    if (field && field->IsInnerSpot(point)) return field;
  }
  return nullptr;
}
