#pragma once
// RenderBattleDriver: plays the human side of a level for the render benchmark, so the
// frames drawn are those of a real battle. At each of its turns it marks as many covered
// cells of the opponent's field as it has shots (each over a living enemy ship with
// kHitChance, else anywhere covered, drawn with the engine's random source), leaves them
// marked for kAimFrames frames so the targets are seen, then fires the volley. Lives in the
// level scene; notes when the turns begin and when the level is decided.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
class PlayerEntity;

class CellNode;
class GridFieldController;
class PlayerEntity;

class RenderBattleDriver : public engine::Component {
 public:
  static constexpr float kHitChance = 0.6f;
  static constexpr int kAimFrames = 45;

  bool TurnsStarted() const { return turnsStarted; }
  bool Decided() const { return decided; }
  // Frames left before the marked targets are fired (0 while not aiming).
  int AimFramesLeft() const { return aimFrames; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void HandleTurn(PlayerEntity* side);
  void SortCoveredCells(const GridFieldController& field, const PlayerEntity& opponent);
  static CellNode* TakeRandom(std::vector<CellNode*>& cells);

  std::vector<CellNode*> overShips;
  std::vector<CellNode*> elsewhere;
  std::vector<engine::Vector3> targets;
  int aimFrames = 0;
  bool turnsStarted = false;
  bool decided = false;
};
