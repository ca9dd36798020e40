#pragma once
// ChallengeTally: the human side's figures in the running level (ChallengeFigures): every
// turn it starts and every projectile it fires, counted from the level's record on (a
// SharedBehaviour), across its stages. A restarted level is a new scene, so a new count.

#include "game/battle/SharedBehaviour.h"
#include "game/meta/Challenge.h"

class PlayerEntity;

class ChallengeTally : public SharedBehaviour {
 public:
  const ChallengeFigures& Figures() const { return figures; }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void HandleTurnStarted(PlayerEntity* side);
  void HandleLaunched(PlayerEntity* side);

  ChallengeFigures figures;
  engine::Ref<PlayerEntity> human;
};
