#pragma once
// CameraController: picks which virtual camera frames the battle in each phase. It sits on
// the object of the main camera, next to its CameraBrain.
//
// Phases: mainCamera from initialisation (shared data announced) until "ON_LEVEL_START";
// landscapeCamera from the level start; during the battle tacticCamera on the human side's
// turns and landscapeCamera on the computer side's; landscapeCamera again at "ON_LEVEL_END".
// The swing to the next side's camera begins when a side's volley is over (the turn
// manager's onTurnEnding), so that it runs during the waits between the turns and the
// camera has settled, or nearly, when the next turn starts; the turn start picks the same
// camera again, which changes nothing then.
//
// The live camera has priority 1; the one it replaces drops to 0. The brain blends to it.
// A tap while the camera blends marks nothing: it ends the blend (TapToSkip).
// Cameras and the brain are scene objects held weakly; a missing one is skipped.

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "game/battle/SharedBehaviour.h"

class PlayerEntity;
class TurnManager;

class CameraController : public SharedBehaviour {
 public:
  engine::Ref<engine::VirtualCamera> mainCamera;
  engine::Ref<engine::VirtualCamera> landscapeCamera;
  engine::Ref<engine::VirtualCamera> tacticCamera;
  float tacticDelay = 0.0f;  // seconds; kept for authored scenes, not read
  engine::Ref<engine::CameraBrain> brain;

  // The live virtual camera (null before initialisation or once it is gone).
  engine::VirtualCamera* Active() const { return active.Get(); }
  // The live camera drops to priority 0, then `camera` becomes live with priority 1.
  void SetActive(engine::VirtualCamera* camera);

  void HandleLevelStart();
  void HandleLevelEnd();
  void HandleTurnStarted(PlayerEntity* player);
  void HandleTurnEnding(PlayerEntity* player);

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::VirtualCamera> active;
  engine::Ref<TurnManager> turnManager;
};
