/*
 * Places its object at a base taken from the computer side's field plus a pan set by callers.
 */
#include "game/presentation/TacticCameraPlacer.h"

#include "engine/core/SceneObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"

void TacticCameraPlacer::OnInit() {
  if (sharedData) sharedData->onStageUpdated.Add(this, &TacticCameraPlacer::HandleStageUpdated);
}

void TacticCameraPlacer::OnDestroy() {
  // The handle reads null once the record is deleted.
  if (SharedData* record = sharedData.Get()) record->onStageUpdated.Remove(this, &TacticCameraPlacer::HandleStageUpdated);
}

void TacticCameraPlacer::HandleStageUpdated() {
  if (!sharedData) return;
  PlayerEntity* ai = sharedData->AIPlayer();
  BaseFieldController* current = ai ? ai->Field() : nullptr;
  // With no computer side or no field, the last place, base and pan stay as they were.
  if (!current) return;
  field = current;
  base = current->GetTransform().Position() + offset;
  pan = {};
  GetTransform().SetPosition(base);
}

void TacticCameraPlacer::SetPan(engine::Vector3 value) {
  pan = value;
  // Before a field is known the pan is only stored, and the stage update that brings one resets it
  // to zero.
  if (field) GetTransform().SetPosition(base + pan);
}
