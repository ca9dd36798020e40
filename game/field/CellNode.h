#pragma once
// CellNode: one cell of a grid field, on the root of the cell template. The cell's object is
// scaled to the cell's size (x = width along world x, z = depth along world z, y = width), so
// a unit box on the root (the picking collider) and a visual child of local scale 1 fill it.
//
// State: `State` stores the result of shots at the cell but reads None while the cell is
// covered (not revealed); a covered cell stores only None, so whoever records a result
// reveals the cell first. Covering a cell again keeps what it stored: it reads again once
// revealed, without an onStateUpdate. Each setter raises its event only on a real change.
//
// Call order: the field instantiates the template (the cell's components and those of its
// children are created then and subscribe to the events), then calls Initialize once.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/records/BattleEnums.h"
#include "game/field/BaseNode.h"

class CellNode : public BaseNode {
 public:
  // Sets the cell up once; later calls do nothing. `position` is the world position, `size`
  // the cell's width (x) and depth (y) in world units, `pad` how much narrower than the cell
  // its visual is, in world units. Turns the cell by a random quarter turn about the
  // vertical (engine::Random), scales it, narrows the visual, then raises onInitialzed.
  void Initialize(BaseFieldController* owner, engine::Vector3 position, engine::Vector2 size,
                  engine::Vector2Int fieldPosition, float pad);

  // The cell's rectangle from its position and scale, edges included.
  bool IsInnerSpot(engine::Vector2 spot) const override;
  // A uniform point of the rectangle shrunk by the pad on every side, at the cell's height.
  engine::Vector3 GetRandomInnerSpot() const override;

  // The stored result while revealed, else None.
  ECellState State() const { return isRevealed_ ? state_ : ECellState::None; }
  void SetState(ECellState state);
  bool IsTargeted() const { return isTargeted_; }
  void SetIsTargeted(bool targeted);
  bool IsRevealed() const { return isRevealed_; }
  void SetIsRevealed(bool revealed);
  void Reveal() { SetIsRevealed(true); }

  float Pad() const { return pad_; }
  bool IsInited() const { return isInited_; }

  // The visual child, set by the template; scaled so that local scale 1 fills the cell.
  engine::Ref<engine::Transform> visual;

  // Each raised with this cell.
  engine::Event<CellNode*> onInitialzed;
  engine::Event<CellNode*> onRevealedUpdate;
  engine::Event<CellNode*> onTargetedUpdate;
  engine::Event<CellNode*> onStateUpdate;

 private:
  void PlaceAndTurn(engine::Vector3 position, engine::Vector2 size);
  void NarrowVisual();

  ECellState state_ = ECellState::None;
  float pad_ = 0.0f;
  bool isTargeted_ = false;
  bool isRevealed_ = false;
  bool isInited_ = false;
};
