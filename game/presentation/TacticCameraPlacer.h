#pragma once
// TacticCameraPlacer: keeps its object (the tactic camera or what it follows) over the
// field of the current computer side: on every stage update of the battle the object moves
// to that field's world position + offset (world units, world axes).
//
// The level's SharedData is only referenced; the placer unhooks from it on destruction
// while it is still the current record.

#include "engine/core/Vector3.h"
#include "game/battle/SharedBehaviour.h"

class TacticCameraPlacer : public SharedBehaviour {
 public:
  engine::Vector3 offset{};

  void HandleStageUpdated();

 protected:
  void OnInit() override;
  void OnDestroy() override;
};
