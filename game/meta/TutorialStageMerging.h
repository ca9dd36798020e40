#pragma once
// TutorialStageMerging: the tutorial's merging stage. It sets "TUT_MERGE" as soon as it starts
// (it runs at most once). At level start it switches user touches off (a drag of the
// player's own in the delay would merge the pair away before it is shown) and holds the fight
// and buy buttons closed (UIFightButton::SetHeld): neither opens again before the player's
// turn, whatever the demonstration does to the fleet; after tutorDelay real seconds it demonstrates a merge: the
// hand moves from the first ship of the pair (below) to the second over handleDuration while
// simulated "ON_INPUT" drags (Start, Continue on every step, End) go to the merge handling. After
// another tutorDelay the player's own turn: touches back on, the fleet replaced by two random
// one-deck ships placed on the human field, and the hand looping between them until the
// fleet string "PLAYER_SHIPS" changes, which ends the stage (its object is deactivated and
// the buttons released). In the player's turn the buy button follows its own rules again
// (a purchase also ends the stage); the fight button stays held until the stage ends.
//
// The demonstrated pair is the human side's first two ships of equal deck count. The lesson
// needs such a pair: when the side has none at level start (a player who did not buy a ship
// at the ship-adding lesson has one ship), it first gives one-deck ships, one beside an
// existing one-deck ship, else two, added to the fleet record and placed at random free
// spots, with the warning kGivenShips.
//
// The simulated points are the ships' screen pixels through the main camera, i.e. the
// hand's screen position less handleOffset. They are sent as this stage, which the human
// player's handler does not take for the player's touches.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/prefs/PrefsString.h"
#include "game/meta/TutorialStage.h"

class IShipPlacer;
class ShipController;
class TouchInputHandler;
class UIFightButton;
class UIShipBuyButton;

class TutorialStageMerging : public TutorialStage {
 public:
  static constexpr const char* PassedPrefsKey = "TUT_MERGE";
  static constexpr const char* kTooFewShips = "TutorialStageMerging: no two equal ships to merge";
  static constexpr const char* kNoFleetPhase = "TutorialStageMerging: the fight began without the fleet phase, no lesson";
  static constexpr const char* kGivenShips = "TutorialStageMerging: no two equal ships, one-deck ships given for the lesson";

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
  void GiveMergePair();
  // Draws `count` one-deck ids and stores them after the fleet (or, with replace, as the
  // whole fleet) in one write, then places them on the human field.
  void AddOneDeckShips(int count, bool replace);
  // The first two ships (by index) of equal deck count; false when there are none.
  static bool FindMergePair(const std::vector<ShipController*>& ships, std::size_t& first, std::size_t& second);
  bool ComputeEnds();
  void RunHandMotion(bool repeat, bool simulate);
  void SendInput(int state, engine::Vector3 end);
  void OnFleetChanged();
  // Holds (true) or releases the fight and buy buttons.
  void HoldButtons(bool fight, bool buy);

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
