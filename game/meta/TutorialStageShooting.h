#pragma once
// TutorialStageShooting: the tutorial's shooting stage. On every human turn the hand points at
// an enemy cell: on the stage's first human turn at a random never-shot cell of open water,
// on every later one at a random cell under an enemy ship, which also sets "TUT_SHOOT". The
// hand follows its cell each frame until the human side launches its volley. A win of the
// lesson's level sets "TUT_SHOOT" too: a first volley that sinks the whole fleet ends the
// level before a second turn, and the shop, which opens only once the flag is set, would
// otherwise stay closed for good (the lesson is not due again after a win).
//
// Hooks: TurnManager::Instance()->onTurnStarted and the human side's onLaunched, taken at
// initialisation; the turn hook is let go at destruction, the side's hook (the side may go
// first) stays and does nothing once the stage is gone.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/meta/TutorialStage.h"

class CellNode;
class PlayerEntity;
class TurnManager;

class TutorialStageShooting : public TutorialStage {
 public:
  static constexpr const char* PassedPrefsKey = "TUT_SHOOT";

  engine::Vector2 handleOffset{0.0f, 0.0f};  // canvas units
  float scaleFactor = 1.2f;
  float scaleDuration = 0.5f;  // seconds, one half of the pulse
  engine::Easing curve = engine::Ease::InOutSine;

  CellNode* Target() const;
  int Stage() const { return stage; }
  bool HandleStarted() const { return handleStarted; }

 protected:
  const char* PassedKey() const override { return PassedPrefsKey; }
  void OnStageInit() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void HandleTurnStarted(PlayerEntity* turn);
  void HandleLaunched();
  void HandleLevelEnd(bool won);
  CellNode* ChooseTarget();

  engine::Vector2 canvasSize{0.0f, 0.0f};
  engine::Ref<CellNode> target;
  int stage = 0;
  bool handleStarted = false;
  engine::Ref<TurnManager> turns;
  engine::EventToken turnToken = 0;
  engine::Ref<PlayerEntity> human;  // owned by the level's record
  // ChooseTarget's working lists, used within one call and kept for their capacity.
  std::vector<CellNode*> shipCells;
  std::vector<CellNode*> choice;
};
