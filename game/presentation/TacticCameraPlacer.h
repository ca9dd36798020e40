#pragma once
// TacticCameraPlacer: keeps its object (the tactic camera or what it follows) over the
// field of the current computer side: on every stage update of the battle the object moves
// to that field's world position + offset (world units, world axes).
//
// The level's SharedData is only referenced; the placer unhooks from it on destruction
// while it is still the current record.
//
// The aim view pans the camera over a field too large for the screen: the object stands at
// the field's position + offset + pan, and a new pan moves it at once.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/battle/SharedBehaviour.h"

class BaseFieldController;

class TacticCameraPlacer : public SharedBehaviour {
 public:
  engine::Vector3 offset{};

  void HandleStageUpdated();
  // The field the object is kept over (null before the first stage); held weakly.
  BaseFieldController* Field() const { return field.Get(); }
  // Where the object stands without pan.
  engine::Vector3 Base() const { return base; }
  engine::Vector3 Pan() const { return pan; }
  void SetPan(engine::Vector3 value);

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  engine::Ref<BaseFieldController> field;
  engine::Vector3 base{};
  engine::Vector3 pan{};
};
