/*
 * Turns battle objects into index numbers by comparing pointers in a linear search of the level
 * record. Both cell lookups end in CellRefOf, so a cell gets the same reference whether it was
 * found by pointer or by world position.
 */
#include "app/BattleIndex.h"

#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"

namespace salvo {

std::string CellRef::Json() const {
  return "[" + std::to_string(field) + "," + std::to_string(column) + "," + std::to_string(row) + "]";
}

int SideIndex(const SharedData& data, const PlayerEntity* side) {
  for (std::size_t i = 0; i < data.PlayerCount(); ++i) {
    // A slot may itself be null; without the test on side, a null argument would match it.
    if (side && data.Player(i) == side) return static_cast<int>(i);
  }
  return -1;
}

int FieldIndex(const SharedData& data, const BaseFieldController* field) {
  for (std::size_t i = 0; i < data.FieldCount(); ++i) {
    if (field && data.Field(i) == field) return static_cast<int>(i);
  }
  return -1;
}

std::optional<CellRef> CellRefOf(const SharedData& data, const CellNode* cell) {
  if (!cell) return std::nullopt;
  int field = FieldIndex(data, cell->Owner());
  if (field < 0) return std::nullopt;
  return CellRef{field, cell->FieldPosition().x, cell->FieldPosition().y};
}

std::optional<CellRef> CellRefAt(const SharedData& data, engine::Vector3 world) {
  for (std::size_t i = 0; i < data.FieldCount(); ++i) {
    BaseFieldController* field = data.Field(i);
    if (!field || !field->IsInnerSpot(world)) continue;
    // The first field containing the point decides: if it gives no node, later fields are not
    // tried.
    return CellRefOf(data, field->GetNodeAs<CellNode>(world));
  }
  return std::nullopt;
}

}  // namespace salvo
