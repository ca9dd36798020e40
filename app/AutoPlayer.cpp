/*
 * Plays the human side by making finger gestures on the screen, at most one at a time. At the end
 * of each frame AfterFrame lets Decide choose a gesture if the finger is idle, then moves the
 * finger on. Decide tries its steps in a fixed order: skip taps, waiting for the last mark, screen
 * buttons, the shop, and then marking a target. A step that returns true ends the decision for
 * that frame, whether it began a gesture or only waits. Results are read from the game's state on
 * later frames, since a gesture may have no effect.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AttemptLog.h"
#include "app/AutoPlayRun.h"
#include "app/ButtonPresser.h"
#include "app/RunningLevel.h"
#include "app/ScreenPointTable.h"
#include "app/ScreenPoints.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/meta/MonetizationSettings.h"
#include "game/meta/UIShipBuyButton.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/presentation/AimView.h"
#include "game/presentation/TapToSkip.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/ShipController.h"

namespace salvo {

namespace {

// A revealed cell whose state is None still counts as open.
bool IsOpen(const CellNode& cell) { return !cell.IsRevealed() || cell.State() == ECellState::None; }

bool Contains(const std::vector<engine::Ref<CellNode>>& cells, const CellNode* cell) {
  return std::any_of(cells.begin(), cells.end(), [cell](const engine::Ref<CellNode>& c) { return c.Get() == cell; });
}

// An empty point with a cell set means the cell is out of view and has to be panned to before it
// can be tapped.
struct Aim {
  engine::Ref<CellNode> cell;
  std::optional<engine::Vector2> point;
};

}  // namespace

// Needed before play: without a strategy and a random source MarkTarget and TakeReward do nothing.
// The log may be null, in which case purchases and merges are not counted.
void AutoPlayer::Configure(TargetChoice choice, std::uint64_t seed, AttemptLog* log) {
  strategy = TargetStrategy::Make(choice);
  random.emplace(seed);
  tally = log;
}

void AutoPlayer::OnCreate() {
  engine::FrameLoop::FrameEndPhase().Add(this, &AutoPlayer::AfterFrame);
  engine::SceneManager::SceneLoaded().Add(this, &AutoPlayer::HandleSceneLoaded);
}

// Takes back both subscriptions made in OnCreate, so that neither event calls a destroyed
// component.
void AutoPlayer::OnDestroy() {
  engine::FrameLoop::FrameEndPhase().Remove(this, &AutoPlayer::AfterFrame);
  engine::SceneManager::SceneLoaded().Remove(this, &AutoPlayer::HandleSceneLoaded);
}

// Only a flag is set here; Decide does the lookups once the finger is idle and the pause has run
// out.
void AutoPlayer::HandleSceneLoaded(engine::Scene&) { sceneChanged = true; }

void AutoPlayer::AfterFrame() {
  camera.Watch();
  // Step comes after Decide, so a gesture chosen in this frame also takes its first step in it.
  if (finger.IsIdle() && Enabled()) Decide();  // disabled: finishes its gesture, starts none
  finger.Step();
}

void AutoPlayer::Decide() {
  // Counts only frames with an idle finger: a pause of 3 skips three decisions and the fourth one
  // acts. The time a gesture takes is not part of it.
  if (pause > 0) {
    --pause;
    return;
  }
  if (sceneChanged) {
    sceneChanged = false;
    mergedThisLevel = false;
    rewardTaken = false;
    spinWheel.reset();
    wheelWait = 0;
    // -1 means that no purchase or merge is waiting for its result.
    shipsBeforeBuy = -1;
    shipsBeforeMerge = -1;
    buyRefused = false;
    buttons.Find();
    handler = engine::FindComponent<HumanPlayerHandler>(true);
    aim = engine::FindComponent<AimView>(true);
  }
  HumanPlayerHandler* human = handler.Get();
  // Refusals last for one turn of the human side; the cells may be tried again in the next.
  if (!human || !human->Current()) refused.clear();
  if (skipTaps && TapForSkip()) return;
  if (WaitForMark(human)) return;
  if (PressScreens() || PlayShop()) return;
  if (human) MarkTarget(*human);
}

// Gives one tap to each camera swing and one to each enemy volley. A swing counts while its blend
// weight is below 0.5: a tap at 0.2 sets swingTapped, 0.3 gets no second tap, and from 0.5 on the
// flag is cleared for the next swing.
bool AutoPlayer::TapForSkip() {
  engine::Camera* main = engine::Camera::Main();
  const engine::CameraBrain* brain = main ? main->GetSceneObject().GetComponent<engine::CameraBrain>() : nullptr;
  const bool swinging = brain && brain->IsBlending() && brain->BlendWeight() < 0.5f;
  const PlayerEntity* enemy = TapToSkip::EnemyInTurn();
  const bool flying = enemy && enemy->Ammoes > 0;
  if (!swinging) swingTapped = false;
  if (!flying) volleyTapped = false;
  if (!main || !((swinging && !swingTapped) || (flying && !volleyTapped))) return false;
  // When a swing and a volley overlap, one tap answers both, so both flags are set.
  swingTapped = swingTapped || swinging;
  volleyTapped = volleyTapped || flying;
  finger.Tap(SkipPoint(*main));
  return true;
}

engine::Vector2 AutoPlayer::SkipPoint(const engine::Camera& main) const {
  // Over an open enemy cell when one is on screen: where a mark would be most likely.
  const HumanPlayerHandler* human = handler.Get();
  SharedData* data = RunningLevel();
  PlayerEntity* enemy = human && human->Current() && data ? data->GetOpositePlayer(human->Current()) : nullptr;
  if (auto* field = enemy ? dynamic_cast<GridFieldController*>(enemy->Field()) : nullptr) {
    ScreenPointTable& points = ScreenPointTable::Current();
    for (const engine::Ref<CellNode>& ref : field->Cells()) {
      CellNode* cell = ref.Get();
      if (!cell || !IsOpen(*cell) || cell->IsTargeted()) continue;
      std::optional<engine::Vector2> point = points.ForCell(*cell);
      if (point && InView(*point)) return *point;
    }
  }
  // With no open cell in view the tap goes to the middle: (960, 540) on a 1920 by 1080 screen.
  return {static_cast<float>(main.PixelWidth()) * 0.5f, static_cast<float>(main.PixelHeight()) * 0.5f};
}

// Returns true while the last tap may still become a mark. The wait ends when the cell is targeted
// or the turn is over; after kMarkWaitFrames checks without either, the cell is refused so that
// MarkTarget picks another.
bool AutoPlayer::WaitForMark(const HumanPlayerHandler* handler) {
  CellNode* cell = tapped.Get();
  if (!cell) return false;
  bool taken = cell->IsTargeted() || !handler || !handler->Current();
  if (!taken && ++tappedFrames <= kMarkWaitFrames) return true;
  if (!taken) refused.emplace_back(cell);
  tapped.Reset();
  return false;
}

bool AutoPlayer::PressScreens() {
  if (TakeReward()) return true;
  bool pressed = buttons.Press(LevelButton::Retry, finger) || buttons.Press(LevelButton::Start, finger);
  if (pressed) pause = kPauseAfterPress;
  return pressed;
}

// The win screen takes one answer: a later press would do nothing, so none is made.
bool AutoPlayer::TakeReward() {
  if (rewardTaken || !random || !buttons.PressPoint(LevelButton::Next)) return false;
  // Decided once per level and kept in spinWheel, so that calls repeated while waiting don't draw
  // again.
  if (!spinWheel) {
    spinWheel = buttons.PressPoint(LevelButton::Bonus) && random->Range(0, 2) == 0;
    wheelWait = *spinWheel ? random->Range(0, WheelSwingFrames()) : 0;
  }
  if (wheelWait > 0) {
    // The wait moves into pause and is zeroed, so the first call after the pause goes on to the
    // press. Without that the wait would start over each time.
    pause = std::exchange(wheelWait, 0);
    return true;
  }
  // A bonus button gone meanwhile leaves the plain reward.
  const bool spin = *spinWheel && buttons.PressPoint(LevelButton::Bonus);
  // A press that fails leaves rewardTaken false, and the next decision tries again.
  rewardTaken = buttons.Press(spin ? LevelButton::Bonus : LevelButton::Next, finger);
  if (rewardTaken) pause = kPauseAfterPress;
  return rewardTaken;
}

int AutoPlayer::WheelSwingFrames() {
  const MonetizationSettings* coins = MonetizationSettings::Instance();
  const double seconds = coins ? 2.0 * static_cast<double>(coins->wheelSwingSeconds) : 0.0;
  // With wheelSwingSeconds at 1.5 this is 3.0 seconds, or 180 frames at 60 a second. The minimum
  // of 1 keeps the range drawn from in TakeReward from being empty when there are no settings.
  return std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

// Judges the last gesture by the ship count: 3 before a purchase and 4 now is a ship bought, 5
// before a merge and 4 now is a pair merged. An equal count adds nothing. shipsBeforeBuy is left
// set because PlayShop still needs it for its refusal check.
void AutoPlayer::CountFleetChange(int ships) {
  if (tally && shipsBeforeBuy >= 0 && ships > shipsBeforeBuy) tally->CountPurchase();
  if (tally && shipsBeforeMerge >= 0 && ships < shipsBeforeMerge) tally->CountMerge();
  shipsBeforeMerge = -1;
}

bool AutoPlayer::PlayShop() {
  if (!buttons.IsShown(LevelButton::Fight)) return false;
  // A purchase that brought no ship (an advertisement that did not pay) is not tried again
  // on this level.
  const int ships = HumanShipCount();
  CountFleetChange(ships);
  if (shipsBeforeBuy >= 0 && ships <= shipsBeforeBuy) buyRefused = true;
  shipsBeforeBuy = -1;
  // Buying goes on, one press per decision, until the button can't be pressed or a purchase brings
  // no ship.
  if (!buyRefused && buttons.Press(LevelButton::Buy, finger)) {
    shipsBeforeBuy = ships;
    pause = kPauseAfterPress;
    return true;
  }
  if (!mergedThisLevel && IsFleetFull()) {
    // The view settles after the shop opens; one try per level, then the fight.
    if (!camera.IsSettled()) return true;
    // Set before the attempt, so a full fleet with no pair to merge goes on to the fight instead
    // of trying again.
    mergedThisLevel = true;
    if (Merge()) {
      shipsBeforeMerge = ships;
      pause = kPauseAfterMerge;
      return true;
    }
  }
  if (buttons.Press(LevelButton::Fight, finger)) {
    pause = kPauseAfterPress;
    return true;
  }
  // Reached when Fight is shown but could not be pressed. This merge is not bound by
  // mergedThisLevel, so it can be repeated until the press works.
  if (!Merge()) return false;
  shipsBeforeMerge = ships;
  pause = kPauseAfterMerge;
  return true;
}

int AutoPlayer::HumanShipCount() {
  SharedData* data = RunningLevel();
  PlayerEntity* human = data ? data->HumanPlayer() : nullptr;
  return human ? static_cast<int>(human->Ships().size()) : 0;
}

bool AutoPlayer::IsFleetFull() { return HumanShipCount() >= UIShipBuyButton::FleetCap; }

// Two of the human side's ships of one size, both where a finger can take them. A drag the
// game ignores (a lesson showing the merge first) is simply made again after the pause.
bool AutoPlayer::Merge() {
  SharedData* data = RunningLevel();
  PlayerEntity* human = data ? data->HumanPlayer() : nullptr;
  if (!human || !camera.IsSettled()) return false;
  std::vector<ShipController*> ships = human->Ships();
  ScreenPointTable& points = ScreenPointTable::Current();
  // Takes the first matching pair that has screen points for both ships. Deck counts 3, 1, 2, 1
  // give the second and the fourth ship, and the second is dragged onto the fourth. True means
  // that the drag has begun; whether the ships merged shows in the next ship count.
  for (std::size_t a = 0; a < ships.size(); ++a) {
    for (std::size_t b = a + 1; b < ships.size(); ++b) {
      if (RandomShipPlacer::DecksOf(*ships[a]) != RandomShipPlacer::DecksOf(*ships[b])) continue;
      std::optional<engine::Vector2> from = points.ForShip(*ships[a]);
      std::optional<engine::Vector2> to = points.ForShip(*ships[b]);
      if (!from || !to) continue;
      finger.Drag(*from, *to, kDragMoves);
      return true;
    }
  }
  return false;
}

bool AutoPlayer::MarkTarget(HumanPlayerHandler& handler) {
  PlayerEntity* side = handler.Current();
  SharedData* data = RunningLevel();
  if (!side || !data || !strategy || !random) return false;
  // Nothing is marked once the turn has as many marks as MaxAmmo allows, or while the view still
  // moves, when screen points would soon be out of date.
  if (static_cast<int>(handler.Nodes().size()) >= handler.MaxAmmo() || !camera.IsSettled()) return false;
  PlayerEntity* enemy = data->GetOpositePlayer(side);
  auto* field = enemy ? dynamic_cast<GridFieldController*>(enemy->Field()) : nullptr;
  if (!field) return false;
  TargetBoard board(field->Size().x, field->Size().y);
  std::vector<Aim> aims(static_cast<std::size_t>(board.Columns() * board.Rows()));
  ScreenPointTable& points = ScreenPointTable::Current();
  for (const engine::Ref<CellNode>& ref : field->Cells()) {
    CellNode* cell = ref.Get();
    if (!cell || !board.Contains(cell->FieldPosition())) continue;
    BoardCell& seen = board.At(cell->FieldPosition());
    // Filled in before the cell can be skipped, so the strategy also sees cells that can't be
    // marked now.
    seen.open = IsOpen(*cell);
    seen.hit = cell->State() == ECellState::Hitted;
    if (!seen.open || cell->IsTargeted() || Contains(refused, cell)) continue;
    std::optional<engine::Vector2> point = points.ForCell(*cell);
    if (point && !InView(*point)) point.reset();
    // Cells out of view count when the view can be panned to them.
    if (!point && !(aim.Get() && aim->CanPan())) continue;
    seen.markable = true;
    // Column by column: with 10 rows, cell (3, 4) is at index 34. The lookup of the choice below
    // must use the same formula.
    aims[static_cast<std::size_t>(cell->FieldPosition().x * board.Rows() + cell->FieldPosition().y)] = {cell, point};
  }
  // The cell a pan was for comes first, so that a pan is followed by its tap.
  CellNode* pending = panTarget.Get();
  std::optional<engine::Vector2Int> choice;
  if (pending && board.Contains(pending->FieldPosition()) && board.At(pending->FieldPosition()).markable) {
    choice = pending->FieldPosition();
  } else {
    choice = strategy->Next(board, *random);
    // Reset only for a new choice, so repeated pans toward one cell add up to the kPanTries limit.
    panTries = 0;
  }
  if (!choice) return false;
  const Aim& target = aims[static_cast<std::size_t>(choice->x * board.Rows() + choice->y)];
  if (!target.point) {
    if (target.cell && panTries < kPanTries && PanToward(*target.cell.Get())) return true;
    // A cell that can't be brought into view is refused for this turn. No gesture was made, and
    // the next decision chooses among the remaining cells.
    if (target.cell) refused.push_back(target.cell);
    panTarget.Reset();
    return true;
  }
  panTarget.Reset();
  finger.Tap(*target.point);
  // Hands the cell to WaitForMark, which holds back the next mark until this one is taken or given
  // up.
  tapped = target.cell;
  tappedFrames = 0;
  return true;
}

bool AutoPlayer::InView(engine::Vector2 point) const {
  const AimView* view = aim.Get();
  // Without an aim view that can pan, each point counts as in view.
  return !view || !view->CanPan() || ScreenPoints::InAimRegion(*view, point);
}

bool AutoPlayer::PanToward(CellNode& cell) {
  const AimView* view = aim.Get();
  engine::Camera* main = engine::Camera::Main();
  if (!view || !main || !view->IsAiming()) return false;
  const engine::Vector3 seen = main->WorldToScreenPoint(cell.Position());
  const ScreenBox region = view->Region();
  // The drag that would bring the cell to the centre of the aim region: with the region from 100
  // to 500 and the cell at 700, delta.x is 300 - 700 = -400.
  engine::Vector2 delta{(region.left + region.right) * 0.5f - seen.x, (region.bottom + region.top) * 0.5f - seen.y};
  std::optional<engine::Vector2> from = ScreenPoints::ForPan(*view, delta);
  if (!from) return false;
  const float m = ScreenPoints::kEdgeMargin;
  // The end point stays inside the screen margin, which can shorten the pan; a later try then
  // covers the rest.
  engine::Vector2 to{std::clamp(from->x + delta.x, m, static_cast<float>(main->PixelWidth()) - m),
                     std::clamp(from->y + delta.y, m, static_cast<float>(main->PixelHeight()) - m)};
  // A drag of under 2 pixels in all is not worth making. Returning false lets MarkTarget refuse
  // the cell instead of spending its tries.
  if (std::abs(to.x - from->x) + std::abs(to.y - from->y) < 2.0f) return false;
  finger.Drag(*from, to, kDragMoves);
  panTarget = &cell;
  ++panTries;
  return true;
}

}  // namespace salvo
