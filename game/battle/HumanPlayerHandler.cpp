/*
 * Turns finger gestures into marked cells on the opposite field and launches the volley once the
 * marks reach maxAmmo. Each touch passes the gesture and turn checks in HandleInput, is resolved
 * to a cell by a raycast, and then marks or unmarks it in HandleTouch. The marks live in nodes
 * from StartHandling to EndHandling, while lastNode and saveNodes only keep one gesture from
 * acting twice on the same cell. Other parts learn of a mark through OnTargetUpdate.
 */
#include "game/battle/HumanPlayerHandler.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/InputData.h"
#include "framework/input/TouchInputHandler.h"
#include "framework/input/TouchRaycast.h"
#include "game/records/EventsGame.h"
#include "game/records/GameSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"

namespace {

using CellRefs = std::vector<engine::Ref<CellNode>>;

// A covered cell counts as open whatever state it holds; a revealed one only while it has no
// result.
bool IsOpen(const CellNode* cell) { return cell && (!cell->IsRevealed() || cell->State() == ECellState::None); }

bool Contains(const CellRefs& cells, const CellNode* cell) {
  return std::any_of(cells.begin(), cells.end(), [cell](const engine::Ref<CellNode>& c) { return c.Get() == cell; });
}

void Remove(CellRefs& cells, const CellNode* cell) {
  auto it = std::find_if(cells.begin(), cells.end(), [cell](const engine::Ref<CellNode>& c) { return c.Get() == cell; });
  if (it != cells.end()) cells.erase(it);
}

}  // namespace

void HumanPlayerHandler::OnInit() {
  EventisOrrinExtension::Subscribe(
      this, EventsInput::OnInput,
      Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& args) { HandleInput(args); }));
}

bool HumanPlayerHandler::ValidatePlayer(PlayerEntity* player) {
  return player && (player == current || player->Type() == EPlayerType::Human);
}

void HumanPlayerHandler::StartHandling(PlayerEntity* player) {
  // Set first, because OpositeField finds the enemy side from current.
  current = player;
  nodes.clear();
  BaseFieldController* field = OpositeField();
  int open = field ? field->Count<CellNode>([](CellNode* c) { return IsOpen(c); }) : 0;
  // Capped by the open cells so that the volley can always be filled: with 5 shots and 3 open
  // cells, the third mark fires. The bar below still shows all 5.
  maxAmmo = std::max(0, std::min(player->AmmoCount(), open));
  if (IShotCounter* bar = ammoBar.Get()) bar->ShowBar(player->AmmoCount());
  onHandlingStarted.Invoke();
  // Nothing to mark: no touch could ever fire, so the empty volley goes at once.
  if (maxAmmo == 0) Fire();
}

void HumanPlayerHandler::EndHandling() {
  current = nullptr;
  nodes.clear();
  onHandlingEnded.Invoke();
}

std::vector<CellNode*> HumanPlayerHandler::Nodes() const {
  std::vector<CellNode*> out;
  for (const auto& node : nodes) {
    if (CellNode* cell = node.Get()) out.push_back(cell);
  }
  return out;
}

void HumanPlayerHandler::HandleInput(Zarn::Eventis::EventisParams& args) {
  if (!IsPlayersTouch(args)) return;
  const InputData* input = args.TryGetParamAs<InputData>();
  if (!input) return;
  // Checked ahead of the turn test, so the finger's release ends the ignoring even when no turn is
  // being handled.
  if (ignoringGesture) {
    if (input->State() == EInputState::End) ignoringGesture = false;
    return;
  }
  // A touch that begins while the camera swings stops the swing (TapToSkip) and aims at
  // nothing: the cells are still moving under the finger.
  if (input->State() == EInputState::Start && IsCameraSwinging()) {
    ignoringGesture = true;
    return;
  }
  // Also refuses touches after the volley has gone: nodes stays full until EndHandling clears it.
  if (!current || static_cast<int>(nodes.size()) >= maxAmmo) return;
  switch (input->State()) {
    case EInputState::End:
      // Forgetting the last cell lets the next tap on it be judged afresh, which is how a second
      // tap removes a mark.
      saveNodes.clear();
      lastNode.Reset();
      break;
    case EInputState::Start: HandleTouch(Touch::Begin, input->StartPoint()); break;
    case EInputState::Continue: HandleTouch(Touch::Move, input->EndPoint()); break;
    default: break;
  }
}

bool HumanPlayerHandler::IsCameraSwinging() {
  engine::Camera* main = engine::Camera::Main();
  const engine::CameraBrain* brain = main ? main->GetSceneObject().GetComponent<engine::CameraBrain>() : nullptr;
  return brain && brain->IsBlending();
}

bool HumanPlayerHandler::IsPlayersTouch(const Zarn::Eventis::EventisParams& args) {
  const InputData* input = args.TryGetParamAs<InputData>();
  return input && input->Source() == EInputSource::Finger;
}

void HumanPlayerHandler::HandleTouch(Touch touch, engine::Vector3 point) {
  CellNode* cell = GetNode(point);
  // Moves within one cell arrive repeatedly and must act once. A point on no cell leaves lastNode
  // as it was, so sliding off a cell and back onto it does nothing.
  if (!cell || Contains(saveNodes, cell) || cell == lastNode.Get()) return;
  // Reaching another cell releases the one just left: after a tap unmarks A and the finger slides
  // to B, sliding back can mark A again.
  Remove(saveNodes, lastNode.Get());
  // Only the start of a touch may unmark, so dragging back over marked cells does not erase them.
  if (ValidateNode(cell)) {
    PickPoint(cell);
  } else if (touch == Touch::Begin && IsMarked(cell)) {
    UnpickNode(cell);
  }
}

CellNode* HumanPlayerHandler::GetNode(engine::Vector3 point) const {
  GameSettings* settings = GameSettings::Instance();
  if (!settings) return nullptr;
  CellNode* cell = nullptr;
  TouchRaycast::Raycast(point, settings->CellMask(), cell);
  return cell;
}

bool HumanPlayerHandler::ValidateNode(CellNode* node) {
  // Recorded even when the cell is refused, so further moves over it are not judged again.
  lastNode = node;
  if (!node || node->IsTargeted() || !IsOpen(node) || IsMarked(node)) return false;
  // Only the enemy field takes marks; the side's own cells are under the same ray.
  BaseFieldController* field = OpositeField();
  return field && node->Owner() == field;
}

bool HumanPlayerHandler::PickPoint(CellNode* node) {
  EventisOrrinExtension::OnEvent(this, EventsGame::OnHumanAction);
  nodes.emplace_back(node);
  if (IShotCounter* bar = ammoBar.Get()) bar->UpdateBar(true);
  // FieldsManager toggles the cell's targeted flag on this event, so it must be raised exactly
  // once per mark or unmark, and before Fire, whose landings clear the flag.
  EventisOrrinExtension::OnEvent(this, EventsGame::OnTargetUpdate, node);
  if (static_cast<int>(nodes.size()) >= maxAmmo) Fire();
  return true;
}

void HumanPlayerHandler::UnpickNode(CellNode* node) {
  EventisOrrinExtension::OnEvent(this, EventsGame::OnHumanAction);
  Remove(nodes, node);
  if (IShotCounter* bar = ammoBar.Get()) bar->UpdateBar(false);
  // Holds the cell just unmarked, so that the same touch does not mark it again while resting
  // there.
  saveNodes.emplace_back(node);
  EventisOrrinExtension::OnEvent(this, EventsGame::OnTargetUpdate, node);
}

BaseFieldController* HumanPlayerHandler::OpositeField() const {
  if (!sharedData || !current) return nullptr;
  PlayerEntity* enemy = sharedData->GetOpositePlayer(current.Get());
  return enemy ? enemy->Field() : nullptr;
}

bool HumanPlayerHandler::IsMarked(const CellNode* node) const { return Contains(nodes, node); }

void HumanPlayerHandler::Fire() {
  if (IShotCounter* bar = ammoBar.Get()) bar->HideBar();
  std::vector<engine::Vector3> points;
  points.reserve(nodes.size());
  for (const auto& node : nodes) {
    // A cell that no longer exists is skipped, so the volley can be shorter than the list of
    // marks, or empty.
    if (CellNode* cell = node.Get()) points.push_back(cell->Position());
  }
  if (PlayerEntity* player = current.Get()) player->Launch(points);
}
