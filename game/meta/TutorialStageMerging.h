#pragma once
// TutorialStageMerging: the tutorial's merging stage. It sets "TUT_MERGE" as soon as it starts
// (it runs at most once). At level start it makes the fight and buy buttons non-interactable
// and, after tutorDelay real seconds, demonstrates a merge: with user touches off, the hand
// moves from the human side's first ship to its second over handleDuration while simulated
// "ON_INPUT" drags (Start, Continue on every step, End) go to the merge handling. After
// another tutorDelay the player's own turn: touches back on, the fleet replaced by two random
// one-deck ships placed on the human field, and the hand looping between them until the
// fleet string "PLAYER_SHIPS" changes, which ends the stage (its object is deactivated).
//
// The simulated points are the ships' screen pixels through the main camera, i.e. the
// hand's screen position less handleOffset. Needs two ships on the human side.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/prefs/PrefsString.h"
#include "game/meta/TutorialStage.h"

class IShipPlacer;
class TouchInputHandler;
class UIFightButton;
class UIShipBuyButton;

class TutorialStageMerging : public TutorialStage {
 public:
  static constexpr const char* PassedPrefsKey = "TUT_MERGE";
  static constexpr const char* kTooFewShips = "TutorialStageMerging: fewer than two ships to merge";

  engine::Ref<UIFightButton> playButton;
  engine::Ref<UIShipBuyButton> buyButton;
  engine::Vector2 handleOffset{0.0f, 0.0f};  // canvas units
  float tutorDelay = 2.0f;                    // real seconds
  float handleDuration = 1.0f;                // seconds
  float scaleFactor = 0.8f;
  float scaleDuration = 0.25f;  // seconds
  engine::Easing curve = engine::Ease::InOutSine;

 protected:
  const char* PassedKey() const override { return PassedPrefsKey; }
  void OnStageInit() override;
  void OnDestroy() override;

 private:
  void HandleLevelStart();
  void StartDemonstration();
  void StartPlayerTurn();
  void ReplaceFleet();
  bool ComputeEnds();
  void RunHandMotion(bool repeat, bool simulate);
  void SendInput(int state, engine::Vector3 end);
  void OnFleetChanged();

  engine::Ref<TouchInputHandler> input;
  engine::Vector2 canvasSize{0.0f, 0.0f};
  engine::Vector2 from{0.0f, 0.0f};
  engine::Vector2 to{0.0f, 0.0f};
  engine::Vector3 screenFrom;
  engine::Vector3 screenTo;
  engine::Ref<Zarn::HandyPrefs::PrefsString> playerShips;
  engine::EventToken fleetToken = 0;
  engine::RoutineHandle nextCycle;
  std::unique_ptr<IShipPlacer> placer;
};
