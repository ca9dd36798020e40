#pragma once
// Pieces shared by the player-handler tests: the plain cell template "Cell" (a box collider,
// a visual child and the CellNode, on `layer` when one is given) and 4 x 4 fields of unit
// cells made from the content file "Field4".

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/records/FieldData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"

namespace battle_test {

inline void AddFourByFourFieldContent() {
  engine::AssetDatabase::AddFile("Field4.json",
                                 R"({"type": "FieldData", "fieldType": "Grid", "size": [4, 4], "cellSize": [1, 1]})");
}

inline void RegisterPlainCell(int layer = -1) {
  engine::Templates::Register("Cell", [layer](engine::SceneObject& root) {
    if (layer >= 0) root.SetLayer(layer);
    root.AddComponent<engine::BoxCollider>();
    engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
    root.AddComponent<CellNode>()->visual = &visual->GetTransform();
  });
}

// A field of "Cell"s centred at (0, 0, z), laid out from "Field4".
inline GridFieldController* MakeFourByFourField(const char* name, float z) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->GetTransform().SetPosition({0, 0, z});
  object->AddComponent<engine::BoxCollider>();
  auto* field = object->AddComponent<GridFieldController>();
  field->cellTemplate = "Cell";
  field->Init(*engine::AssetDatabase::FindAs<FieldData>("Field4"));
  return field;
}

}  // namespace battle_test
