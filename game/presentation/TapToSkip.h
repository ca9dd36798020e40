#pragma once
// TapToSkip: a tap of the player's finger skips what the player would otherwise wait out.
// It sits on the object of the main camera, next to its CameraBrain.
//   - During a camera swing between views: the swing ends, the camera stands at the view it
//     was swinging to from the next frame on. The human player's handler lets such a touch
//     mark nothing (HumanPlayerHandler::IsCameraSwinging), so a skip tap never aims.
//   - During an enemy side's turn, before its volley is over: the volley lands at once, in
//     the order its projectiles would have arrived, as soon as every one of them has left
//     its launcher (PlayerEntity::LandVolley); a tap while the computer still chooses its
//     targets lands the volley the moment it is in the air. The outcome is the one the
//     flight would have had: the same hits, the same order, the same later turns.
// Only the player's own touches count (inputs sent by a TouchInputHandler) and not those on
// a button (its press is meant for it: the pause or the fast-forward button); the press of a
// touch is what skips. The swing's end waits for the late update, after the frame's touch
// handlers have seen the swing going on.
//
// The brain and the turn manager are held weakly; the enemy side only for the turn in which
// it was skipped (it is owned by the level's SharedData).

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "framework/events/EventisParams.h"

class PlayerEntity;

class TapToSkip : public engine::Component {
 public:
  engine::Ref<engine::CameraBrain> brain;

  // Handler of "ON_INPUT" (parameter: InputData).
  void HandleInput(Zarn::Eventis::EventisParams& args);
  // The enemy side whose volley is being landed early; null when none.
  PlayerEntity* Hurried() const { return hurried.Get(); }
  // The enemy side whose turn runs and whose volley is not over yet, while the turn loop
  // runs (not once the battle or its stage is decided); null otherwise.
  static PlayerEntity* EnemyInTurn();
  // Whether the top interface widget at the screen point (pixels) is or is in a button.
  static bool IsOnButton(engine::Vector2 screenPoint);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  engine::Ref<PlayerEntity> hurried;
  bool endSwing = false;
};
