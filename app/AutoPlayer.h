#pragma once
// AutoPlayer: plays the human side of the shipped game through the screen, as a player with
// one finger would. A component of an object kept across loads; it acts once per frame, at
// the frame's end (FrameLoop::FrameEndPhase), when the frame's moves are done.
//
// Each frame, once its finger is free and its pause after the last gesture is over, it does
// the first of these that applies:
//   1. waits for its last tap on a cell to show as a mark (kMarkWaitFrames at most; a cell
//      that did not take the mark is left alone for the rest of the turn);
//   2. on a won level's end screen spins the reward wheel (bonus, a rewarded advertisement)
//      or takes the plain reward (next), one or the other as its own random draw says; a
//      spin waits a drawn number of frames within one full swing of the arrow (there and
//      back) first, so that the arrow stops in any zone; presses retry on a lost one's, or
//      the start button;
//   3. in the shop: buys a ship while the buy button can be pressed (until a purchase brings
//      no ship: an advertisement that did not pay); with a full fleet
//      (UIShipBuyButton::FleetCap ships) it first merges one pair of equal ships, once per
//      level, so that the fleet grows in size and the next purchase has room; then presses
//      fight; when fight cannot be pressed (a merging lesson), drags one of its ships onto
//      another of the same size, again every kPauseAfterMerge frames until it can;
//   4. on its turn, with the camera settled, marks the strategy's next cell with a tap; when
//      the aim view can pan and that cell lies outside its free region (a large field on a
//      small screen), it first drags the view from the water beside the field so that the
//      cell comes towards the region's centre, and taps it once it is inside (a cell it
//      cannot bring in after kPanTries drags is left alone for the turn).
// The level's buttons and the player's handler are looked up after each scene load and held
// weakly. Buttons are pressed by their screen rectangles (ButtonPresser), cells and ships are
// touched where the game's own ray casts pick them (ScreenPoints, asked through one
// ScreenPointTable refresh per decision: the cells' points are kept while the camera rests). It never raises the
// level's bus events and never fires a volley itself: the game's handlers do both.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/ButtonPresser.h"
#include "app/CameraSettle.h"
#include "app/CommandLine.h"
#include "app/Finger.h"
#include "app/PlayerRandom.h"
#include "app/TargetStrategy.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AimView;
class CellNode;
class HumanPlayerHandler;
namespace engine {
class Camera;
class Scene;
}

namespace salvo {

class AttemptLog;

class AutoPlayer : public engine::Component {
 public:
  static constexpr int kMarkWaitFrames = 10;
  static constexpr int kPauseAfterPress = 10;  // frames, for a pressed button to take effect
  static constexpr int kPauseAfterMerge = 60;  // frames, for a merged ship to appear
  static constexpr int kDragMoves = 12;
  static constexpr int kPanTries = 4;

  // Before the first frame. With a log, the purchases and merges it makes are counted there
  // (a purchase once the fleet has grown after a buy press, a merge once it has shrunk
  // after a merge drag); the log outlives the player.
  void Configure(TargetChoice choice, std::uint64_t seed, AttemptLog* tally = nullptr);
  // With skip taps, before anything else it taps the screen (SkipPoint) once in every
  // camera swing (while less than half of it is done, so the press still finds it going)
  // and once in every enemy volley in the air: taps that the game takes as skips, never as
  // marks, so that a run with them plays as one without (the same trace but for the taps'
  // own input lines, the frames and the times).
  void SetSkipTaps(bool on) { skipTaps = on; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void AfterFrame();
  void HandleSceneLoaded(engine::Scene& scene);
  void Decide();
  bool WaitForMark(const HumanPlayerHandler* handler);
  bool TapForSkip();
  // Where a skip tap goes: an open cell of the enemy field in view on the human side's
  // turn, else the middle of the screen.
  engine::Vector2 SkipPoint(const engine::Camera& main) const;
  bool PressScreens();
  bool TakeReward();
  // Frames of one full swing of the reward wheel's arrow.
  static int WheelSwingFrames();
  // Counts what the last buy press or merge drag changed in the fleet of `ships` ships.
  void CountFleetChange(int ships);
  bool PlayShop();
  bool Merge();
  // Whether the human side holds as many ships as the shop allows.
  static bool IsFleetFull();
  static int HumanShipCount();
  bool MarkTarget(HumanPlayerHandler& handler);
  // Whether a finger there would mark the cell now (on screen and, with a panning aim view,
  // inside its free region).
  bool InView(engine::Vector2 point) const;
  // One drag that brings the cell towards the free region's centre; false when none can.
  bool PanToward(CellNode& cell);

  Finger finger;
  CameraSettle camera;
  ButtonPresser buttons;
  engine::Ref<HumanPlayerHandler> handler;
  engine::Ref<AimView> aim;
  engine::Ref<CellNode> panTarget;  // the cell the last pan was for
  int panTries = 0;
  bool sceneChanged = true;  // the buttons and the handler are to be looked up again
  bool mergedThisLevel = false;  // the one merge of a full fleet per level is made
  bool rewardTaken = false;      // this level's win screen was answered
  std::optional<bool> spinWheel;  // this level's answer to the win screen, once drawn
  int wheelWait = 0;             // frames still to wait before the bonus press
  int shipsBeforeMerge = -1;     // the fleet's size at the last merge drag, until looked at
  AttemptLog* tally = nullptr;
  int shipsBeforeBuy = -1;       // the fleet's size at the last buy press, until it is looked at
  bool buyRefused = false;       // a purchase of this level brought no ship
  std::unique_ptr<TargetStrategy> strategy;
  std::optional<PlayerRandom> random;
  int pause = 0;                 // frames before the next decision
  bool skipTaps = false;
  bool swingTapped = false;      // the camera swing going on has had its tap
  bool volleyTapped = false;     // the enemy volley in the air has had its tap
  engine::Ref<CellNode> tapped;  // the cell of the last tap, until it shows the mark
  int tappedFrames = 0;
  std::vector<engine::Ref<CellNode>> refused;  // cells of this turn that did not take a tap
};

}  // namespace salvo
