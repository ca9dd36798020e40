#pragma once
// CellLayout: the looks of the "Cell" template (FieldTemplates), authored as
// content/Game/Layout/CellLayout.json:
//   {"type": "CellLayout", "name": "CellLayout",
//    "tile": {"size": [0.95, 0.02, 0.95], "color": [0.16, 0.42, 0.62, 1], "targetedColor": [0.95, 0.75, 0.2, 1]},
//    "fog": {"size": [1, 0.3, 1], "height": 0.15},
//    "target": {"size": [0.5, 0.05, 0.5], "height": 0.35, "revealedGap": 0.3},
//    "miss": {"size": [0.3, 0.05, 0.3], "height": 0.05}, "hit": {"size": [0.45, 0.1, 0.45], "height": 0.05}}
// Cell units: a cell is 1 x 1 and the field scales it to its cell size. Every value is
// optional; the member initialisers below are the defaults.

#include "engine/assets/Asset.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"

// A look's mesh box and the height of its centre above the cell's.
struct CellLookLayout {
  engine::Vector3 size{1, 1, 1};
  float height = 0.0f;
};

class CellLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "CellLayout";

  void Read(engine::ContentReader& reader) override;

  engine::Vector3 tileSize{0.95f, 0.02f, 0.95f};
  engine::Color tileColor{0.16f, 0.42f, 0.62f, 1};
  engine::Color targetedColor{0.95f, 0.75f, 0.2f, 1};
  CellLookLayout fog{{1, 0.3f, 1}, 0.15f};  // its collider is the same box
  CellLookLayout target{{0.5f, 0.05f, 0.5f}, 0.35f};
  float revealedGap = 0.3f;  // how much higher the target marker stands over a revealed cell
  CellLookLayout miss{{0.3f, 0.05f, 0.3f}, 0.05f};
  CellLookLayout hit{{0.45f, 0.1f, 0.45f}, 0.05f};

 private:
  void ReadTile(engine::ContentReader& reader);
};
