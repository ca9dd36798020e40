/*
 * Level and turn events each choose a camera and pass it to SetActive, which moves the higher
 * priority from the old camera to the new one. Turn endings choose for the side that plays next,
 * turn starts for the side now playing, so both agree when sides alternate.
 */
#include "game/presentation/CameraController.h"

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/TurnManager.h"

void CameraController::SetActive(engine::VirtualCamera* camera) {
  // Lowering the old camera has to come before raising the new one: when both are the same camera
  // it goes to 0 and back to 1, whereas the other order would leave it at 0. Passing null leaves
  // no camera live.
  if (engine::VirtualCamera* live = active.Get()) live->priority = 0;
  active = camera;
  if (camera) camera->priority = 1;
}

void CameraController::OnInit() {
  brain = GetSceneObject().GetComponent<engine::CameraBrain>();
  SetActive(mainCamera.Get());
  if (TurnManager* manager = TurnManager::Instance()) {
    turnManager = manager;
    manager->onTurnStarted.Add(this, &CameraController::HandleTurnStarted);
    manager->onTurnEnding.Add(this, &CameraController::HandleTurnEnding);
  }
  engine::Ref<CameraController> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelStart, Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (CameraController* c = self.Get()) c->HandleLevelStart();
                                   }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd, Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (CameraController* c = self.Get()) c->HandleLevelEnd();
                                   }));
}

void CameraController::OnDestroy() {
  // The stored reference is used so that the handlers leave the manager they were added to, if it
  // still exists.
  if (TurnManager* manager = turnManager.Get()) {
    manager->onTurnStarted.Remove(this, &CameraController::HandleTurnStarted);
    manager->onTurnEnding.Remove(this, &CameraController::HandleTurnEnding);
  }
  turnManager.Reset();
}

void CameraController::HandleLevelStart() { SetActive(landscapeCamera.Get()); }

void CameraController::HandleLevelEnd() { SetActive(landscapeCamera.Get()); }

void CameraController::HandleTurnStarted(PlayerEntity* player) {
  if (!player) return;
  // The first turn has no ending before it, so this choice is what brings in its camera.
  if (player->Type() == EPlayerType::Human) {
    SetActive(tacticCamera.Get());
  } else if (player->Type() == EPlayerType::AI) {
    SetActive(landscapeCamera.Get());
  }
}

void CameraController::HandleTurnEnding(PlayerEntity* player) {
  if (!player) return;
  // A stage holds two sides that take turns: the other side plays next.
  if (player->Type() == EPlayerType::Human) {
    SetActive(landscapeCamera.Get());
  } else if (player->Type() == EPlayerType::AI) {
    SetActive(tacticCamera.Get());
  }
}
