#include "game/presentation/TacticCameraPlacer.h"

#include "engine/core/SceneObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"

void TacticCameraPlacer::OnInit() {
  if (sharedData) sharedData->onStageUpdated.Add(this, &TacticCameraPlacer::HandleStageUpdated);
}

void TacticCameraPlacer::OnDestroy() {
  // An older record may already be deleted; only the current one is known to be alive.
  if (sharedData && sharedData == SharedData::Instance()) {
    sharedData->onStageUpdated.Remove(this, &TacticCameraPlacer::HandleStageUpdated);
  }
}

void TacticCameraPlacer::HandleStageUpdated() {
  if (!sharedData) return;
  PlayerEntity* ai = sharedData->AIPlayer();
  BaseFieldController* field = ai ? ai->Field() : nullptr;
  if (!field) return;
  GetTransform().SetPosition(field->GetTransform().Position() + offset);
}
