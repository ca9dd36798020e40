#pragma once
// CellTileVisual: the tile of a cell, coloured by whether the cell is targeted. The colour
// belongs to this tile's own material instance (MaterialColor), so every tile colours
// independently of the shared material its renderer names.
//
// At creation it takes its own renderer, sets defaultColor and follows the nearest parent
// cell's onTargetedUpdate (itself included).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Color.h"

class CellNode;

class CellTileVisual : public engine::Component {
 public:
  // targetedColor while the cell is targeted, else defaultColor.
  void HandleTargeted(CellNode* cell);

  // The colour of this tile's material instance.
  engine::Color MaterialColor() const { return materialColor; }

  // Set by the template.
  engine::Color defaultColor = engine::Color::White();
  engine::Color targetedColor = engine::Color::White();
  engine::Ref<engine::Renderer> renderer;

 protected:
  void OnCreate() override;

 private:
  engine::Color materialColor = engine::Color::White();
};
