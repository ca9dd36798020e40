#pragma once
// CellTileVisual: the tile of a cell, coloured by whether the cell is targeted. The colour
// belongs to this tile's own material instance (MaterialColor), so every tile colours
// independently of the shared material its renderer names; the renderer draws it as its
// instance colour.
//
// At creation it takes its own renderer, sets defaultColor and follows the nearest parent
// cell's onTargetedUpdate and onRevealedUpdate (itself included). While the cell is covered
// the tile is not drawn: the fog cover stands over it, and the water seen in the gaps
// between covers marks the cells' edges more clearly than the tile's rim would.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Color.h"

class CellNode;

class CellTileVisual : public engine::Component {
 public:
  // targetedColor while the cell is targeted, else defaultColor.
  void HandleTargeted(CellNode* cell);
  // Draws the tile only while the cell is revealed.
  void HandleRevealed(CellNode* cell);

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
