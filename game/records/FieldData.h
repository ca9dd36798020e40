#pragma once
// Geometry of the sea fields of a level. The field kind is written "fieldType", since
// "type" names the asset type in every content file.
//   {"type": "FieldData", "name": "Field10", "fieldType": "Grid", "size": [10, 10],
//    "clearence": 4, "cellSize": [1, 1], "cellPad": 0.05}
// Sizes are in cells, lengths in world units.

#include "engine/assets/Asset.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "game/records/BattleEnums.h"

class FieldData : public engine::Asset {
 public:
  EFieldType Type() const { return type; }
  engine::Vector2Int Size() const { return size; }
  float Clearence() const { return clearence; }
  engine::Vector2 CellSize() const { return cellSize; }
  float CellPad() const { return cellPad; }

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

  EFieldType type = EFieldType::Grid;
  engine::Vector2Int size{10, 10};  // columns across (x), rows in depth (y), each 1..40
  float clearence = 2.0f;           // gap between neighbouring fields, 0..100
  engine::Vector2 cellSize{1, 1};   // width (x) and depth (y) of a cell, each 0.1..100
  float cellPad = 0.0f;             // inner margin of every cell's visual, 0..10
};
