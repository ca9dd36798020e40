#pragma once
// CellLayout: the looks of the "Cell" template (FieldTemplates), authored as
// content/Game/Layout/CellLayout.json:
//   {"type": "CellLayout", "name": "CellLayout",
//    "tile": {"size": [0.95, 0.02, 0.95], "color": [0.16, 0.42, 0.62, 1], "targetedColor": [0.95, 0.75, 0.2, 1]},
//    "fog": {"size": [1, 0.3, 1], "height": 0.15, "gap": 0.1, "mesh": "Box", "material": "Fog"},
//    "target": {"size": [0.8, 0.05, 0.8], "height": 0.35, "revealedGap": 0.3, "mesh": "Ring", ...},
//    "miss": {"size": [0.3, 0.05, 0.3], "height": 0.05, "mesh": "Cylinder", ...},
//    "hit": {"size": [0.7, 0.1, 0.7], "height": 0.05, "mesh": "Cross", ...}}
// Cell units: a cell is 1 x 1 and the field scales it to its cell size. Every value is
// optional; the member initialisers below are the defaults. Each look names a built-in mesh
// and a material; the marks differ by shape as well as colour (a crosshair ring for a
// target, a dot for a miss, an X for a hit), so they read without telling colours apart.
// The fog's `gap` comes off the cover's mesh on both horizontal axes, so neighbouring covers
// show the water between them and every cell stays visible under fog; the fog's collider
// keeps the whole `size`.

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"

// A look's mesh box and the height of its centre above the cell's.
struct CellLookLayout {
  engine::Vector3 size{1, 1, 1};
  float height = 0.0f;
  std::string mesh = "Box";
  std::string material;
  bool operator==(const CellLookLayout&) const = default;
};

class CellLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "CellLayout";

  void Read(engine::ContentReader& reader) override;

  engine::Vector3 tileSize{0.95f, 0.02f, 0.95f};
  engine::Color tileColor{0.16f, 0.42f, 0.62f, 1};
  engine::Color targetedColor{0.5f, 0.16f, 0.12f, 1};
  CellLookLayout fog{{1, 0.3f, 1}, 0.15f, "Box", "Fog"};  // its collider is this box
  float fogGap = 0.12f;
  CellLookLayout target{{0.82f, 0.06f, 0.82f}, 0.35f, "Ring", "TargetMark"};
  float revealedGap = 0.3f;  // how much higher the target marker stands over a revealed cell
  CellLookLayout miss{{0.32f, 0.06f, 0.32f}, 0.05f, "Cylinder", "MissMark"};
  CellLookLayout hit{{0.72f, 0.1f, 0.72f}, 0.05f, "Cross", "HitMark"};

  // The fog cover's mesh box: the fog's size less the gap on x and z.
  engine::Vector3 FogCoverSize() const;

 private:
  void ReadTile(engine::ContentReader& reader);
};
