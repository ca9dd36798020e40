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
  BaseFieldController* field = ai ? ai->Field() : nullptr;
  if (!field) return;
  GetTransform().SetPosition(field->GetTransform().Position() + offset);
}
