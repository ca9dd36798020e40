/*
 * Writes where buttons and enemy cells can be pressed, and which cells took a mark, as lines on a
 * stream. The frame-end handler drives buttons and cells, while marks arrive through the raise
 * observer whenever the event is raised. Both paths use the player handler looked up after a scene
 * load, and neither writes before Configure has given a stream. Buttons are compared with the list
 * of the previous frame; cells are held back by a flag that falls when no player is current.
 */
#include "app/LayoutReport.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/BattleIndex.h"
#include "app/ButtonPresser.h"
#include "app/RunningLevel.h"
#include "app/ScreenPointTable.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/events/EventisRaiseObserver.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/records/EventsGame.h"

namespace salvo {

namespace {

// A revealed cell whose state is still None counts as open too.
bool IsOpen(const CellNode& cell) { return !cell.IsRevealed() || cell.State() == ECellState::None; }

void WriteCell(std::ostream& out, const CellRef& cell) { out << cell.field << " " << cell.column << " " << cell.row; }

void WritePoint(std::ostream& out, engine::Vector2 point) {
  out << static_cast<int>(std::lround(point.x)) << " " << static_cast<int>(std::lround(point.y));
}

}  // namespace

void LayoutReport::Configure(std::ostream& stream, ToWindow convert) {
  out = &stream;
  toWindow = std::move(convert);
}

void LayoutReport::OnCreate() {
  engine::FrameLoop::FrameEndPhase().Add(this, &LayoutReport::AfterFrame);
  engine::SceneManager::SceneLoaded().Add(this, &LayoutReport::HandleSceneLoaded);
  // The callback holds a Ref and tests it, so it does not depend on a bare `this` staying valid.
  engine::Ref<LayoutReport> self(this);
  raiseToken = Zarn::Eventis::EventisRaiseObserver::Add(
      [self](std::string_view name, engine::Component*, const Zarn::Eventis::EventisParam& param) {
        LayoutReport* report = self.Get();
        CellNode* const* cell = param.TryGet<CellNode*>();
        if (report && cell && name == EventsGame::OnTargetUpdate) report->ReportMark(*cell);
      });
}

void LayoutReport::OnDestroy() {
  engine::FrameLoop::FrameEndPhase().Remove(this, &LayoutReport::AfterFrame);
  engine::SceneManager::SceneLoaded().Remove(this, &LayoutReport::HandleSceneLoaded);
  Zarn::Eventis::EventisRaiseObserver::Remove(raiseToken);
}

void LayoutReport::HandleSceneLoaded(engine::Scene&) { sceneChanged = true; }

void LayoutReport::AfterFrame() {
  if (!out) return;
  // Watched at each frame's end, before the return for a missing turn, so that ReportCells can ask
  // whether the camera has settled.
  camera.Watch();
  if (sceneChanged) {
    sceneChanged = false;
    // Looked up only after a load; the flag starts true, so the first frame looks too.
    handler = engine::FindComponent<HumanPlayerHandler>(true);
  }
  ReportButtons();
  const HumanPlayerHandler* human = handler.Get();
  if (!human || !human->Current()) {
    // The cells are written again only after a frame end that saw no current player.
    cellsReported = false;
    return;
  }
  ReportCells(*human);
}

engine::Vector2 LayoutReport::WindowPoint(engine::Vector2 screen) const {
  engine::Vector2 point = toWindow ? toWindow(screen) : screen;
  // Rounded before ReportButtons compares points, so a shift from 100.2 to 100.4 gives 100 both
  // times and writes no new line.
  return {std::round(point.x), std::round(point.y)};
}

void LayoutReport::ReportButtons() {
  std::vector<ShownButton> now;
  ScreenPointTable& table = ScreenPointTable::Current();
  for (const engine::Ref<engine::Button>& ref : table.Buttons()) {
    engine::Button* button = ref.Get();
    if (!button || !button->GetSceneObject().ActiveInHierarchy()) continue;
    std::optional<engine::Vector2> screen = ButtonPresser::PressPointOf(*button, table);
    if (!screen) continue;
    const engine::Vector2 point = WindowPoint(*screen);
    // Added before the comparison: an unchanged button must stay in the list, or the next frame
    // would take it for a new one and write it again.
    now.push_back({engine::Ref<engine::Button>(button), point});
    auto before = std::find_if(shown.begin(), shown.end(), [button](const ShownButton& b) { return b.button.Get() == button; });
    if (before != shown.end() && before->point == point) continue;
    *out << "salvo: layout button " << button->GetSceneObject().Name() << " ";
    WritePoint(*out, point);
    *out << std::endl;
  }
  // Buttons skipped above are forgotten here, so one that comes back is written again even at the
  // same point.
  shown.swap(now);
}

void LayoutReport::ReportCells(const HumanPlayerHandler& human) {
  SharedData* data = RunningLevel();
  if (cellsReported || !data || !camera.IsSettled()) return;
  PlayerEntity* enemy = data->GetOpositePlayer(human.Current());
  auto* field = enemy ? dynamic_cast<GridFieldController*>(enemy->Field()) : nullptr;
  if (!field) return;
  // Set only now, so that a moving camera or a missing field leaves the turn to be tried again at
  // the next frame's end.
  cellsReported = true;
  ScreenPointTable& points = ScreenPointTable::Current();
  for (const engine::Ref<CellNode>& ref : field->Cells()) {
    const CellNode* cell = ref.Get();
    if (!cell || !IsOpen(*cell) || cell->IsTargeted()) continue;
    std::optional<CellRef> index = CellRefOf(*data, cell);
    std::optional<engine::Vector2> screen = points.ForCell(*cell);
    if (!index || !screen) continue;
    *out << "salvo: layout cell ";
    WriteCell(*out, *index);
    *out << " ";
    WritePoint(*out, WindowPoint(*screen));
    *out << std::endl;
  }
}

// The handler lists a cell it marks before it announces it, and no longer lists one whose
// mark it takes back.
void LayoutReport::ReportMark(const CellNode* cell) {
  SharedData* data = RunningLevel();
  const HumanPlayerHandler* human = handler.Get();
  // The event may be raised before a stream is set or the first frame end has found the handler.
  if (!out || !data || !human) return;
  std::vector<CellNode*> marked = human->Nodes();
  std::optional<CellRef> index = CellRefOf(*data, cell);
  if (!index || std::find(marked.begin(), marked.end(), cell) == marked.end()) return;
  *out << "salvo: layout marked ";
  WriteCell(*out, *index);
  *out << std::endl;
}

}  // namespace salvo
