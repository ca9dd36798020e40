/*
 * One function-local static reference holds the current level, and the static questions go through
 * it, answering flat water, no fields or null when it yields no level; SetCurrent and Override
 * write that same slot.
 */
#include "game/ships/ShipsLevel.h"

#include "game/field/BaseFieldController.h"

namespace {

engine::Ref<ShipsLevel>& CurrentLevel() {
  static engine::Ref<ShipsLevel> current;
  return current;
}

}  // namespace

ShipsLevel* ShipsLevel::Current() { return CurrentLevel().Get(); }

void ShipsLevel::SetCurrent(engine::Ref<ShipsLevel> level) { CurrentLevel() = level; }

float ShipsLevel::WaterDisplacement(engine::Vector3 point) {
  const ShipsLevel* level = Current();
  return level ? level->GetWaterDisplacement(point) : 0.0f;
}

std::vector<BaseFieldController*> ShipsLevel::Fields() {
  const ShipsLevel* level = Current();
  return level ? level->GetFields() : std::vector<BaseFieldController*>{};
}

BaseFieldController* ShipsLevel::FieldAt(engine::Vector3 point) {
  const ShipsLevel* level = Current();
  return level ? level->GetFieldAt(point) : nullptr;
}

// Goes through the fields in list order, so where inner spots overlap the earlier field wins.
BaseFieldController* ShipsLevel::GetFieldAt(engine::Vector3 point) const {
  for (BaseFieldController* field : GetFields()) {
    if (field && field->IsInnerSpot(point)) return field;
  }
  return nullptr;
}

// The initializer saves the old level before the body replaces it. Nested overrides must end in
// reverse order, or an ended level comes back.
ShipsLevel::Override::Override(ShipsLevel& level) : previous(CurrentLevel()) { CurrentLevel() = &level; }

ShipsLevel::Override::~Override() { CurrentLevel() = previous; }
