#pragma once
// BattleIndex: the numbers a record of the battle uses for its objects. A side is its index
// in SharedData's players (0 the human side), a field its index in SharedData's fields, a
// cell its field index with its column and row. Lookups return -1 / nothing for objects the
// record does not hold. Valid for the call; nothing is kept.

#include <optional>
#include <string>

#include "engine/core/Vector3.h"

class BaseFieldController;
class CellNode;
class PlayerEntity;
class SharedData;

namespace salvo {

struct CellRef {
  int field = -1;
  int column = 0;
  int row = 0;

  bool operator==(const CellRef&) const = default;
  // "[field,column,row]"
  std::string Json() const;
};

int SideIndex(const SharedData& data, const PlayerEntity* side);
int FieldIndex(const SharedData& data, const BaseFieldController* field);
std::optional<CellRef> CellRefOf(const SharedData& data, const CellNode* cell);
// The cell of the first field that holds the world point (x and z), as the rules look it up.
std::optional<CellRef> CellRefAt(const SharedData& data, engine::Vector3 world);

}  // namespace salvo
