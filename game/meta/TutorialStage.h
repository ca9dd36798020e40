#pragma once
// TutorialStage: base of the tutorial's stages, each a component on its own scene object of
// the level scene that starts inactive (the TutorialController activates the due one).
//
// At initialisation (the level's record announced; inactive stages are initialised too) the
// stage creates its done flag `passed` (PrefsBool PassedKey(), default false) and goes on to
// OnStageInit() only when its object is active and the flag is still false.
//
// The pointing hand `handle` is a rectangle of a screen canvas; its positions are canvas
// units relative to the canvas centre. The lesson's prompt (`prompt`, a panel with its text)
// shows exactly while the stage's hand is shown.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/prefs/PrefsBool.h"
#include "game/battle/SharedBehaviour.h"

class TutorialStage : public SharedBehaviour {
 public:
  engine::Ref<engine::RectTransform> handle;
  engine::Ref<engine::SceneObject> prompt;

  Zarn::HandyPrefs::PrefsBool* Passed() const { return passed.Get(); }
  bool HandShown() const;

  // The viewport point of `world` through the main camera mapped onto the canvas of size
  // `canvasSize`, relative to its centre. (0, 0) without a main camera.
  static engine::Vector2 CanvasPosition(engine::Vector3 world, engine::Vector2 canvasSize);
  // The screen pixel of `world` through the main camera; (0, 0, 0) without one.
  static engine::Vector3 ScreenPosition(engine::Vector3 world);

 protected:
  virtual const char* PassedKey() const = 0;
  virtual void OnStageInit() {}
  void OnInit() override;

  void ShowHand(bool show);
  void PlaceHand(engine::Vector2 canvasPoint);
  // Size of the canvas above the stage; zero when there is none.
  engine::Vector2 CanvasSize() const;
  // Scales the hand to scaleFactor over scaleDuration and back, over and over.
  void StartPulse(float scaleFactor, float scaleDuration, engine::Easing curve);
  void StopHandTweens();

  engine::Ref<Zarn::HandyPrefs::PrefsBool> passed;
};
