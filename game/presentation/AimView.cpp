/*
 * Each update gathers the screen, field, lens and free region into one key and refits only when it
 * differs from the last key fitted. A refit sets the zoom, both pan ranges and the pixel-to-world
 * factor. Drags, which arrive over the event bus, and arrow keys both end in PanByScreen; ApplyPan
 * then clamps the pan and hands it to the placer. Nothing pans before the first refit.
 */
#include "game/presentation/AimView.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/InputData.h"
#include "framework/input/TouchInputHandler.h"
#include "framework/input/TouchRaycast.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/TacticCameraPlacer.h"
#include "game/presentation/VirtualCameraController.h"
#include "game/records/GameSettings.h"

namespace {

constexpr float kCssDpi = 160.0f;  // dots per inch of one CSS pixel per pixel

float CssScale() { return engine::Screen::Dpi() / kCssDpi; }

// A field that fits the region along an axis is not panned that way: it only keeps the
// nearest place to the authored one where it lies inside the region.
PanRange Needed(PanRange range, bool larger) {
  if (larger) return range;
  // A range of 2 to 5 becomes 2 to 2, and one of -3 to 4 becomes 0 to 0; equal ends leave nothing
  // to move.
  const float kept = range.Clamp(0.0f);
  return {kept, kept};
}

}  // namespace

void AimView::OnCreate() {
  EventisOrrinExtension::Subscribe(
      this, EventsInput::OnInput,
      Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& args) { HandleInput(args); }));
}

void AimView::OnUpdate() {
  FitKey key = CurrentKey();
  // Without a field or a positive lens value the previous fit stays. Refit comes first because
  // CanPan below reads the ranges it sets.
  if (key.field && key.fov > 0.0f && (!hasFit || !(key == fitted))) Refit(key);
  const bool aimingLarge = IsAiming() && CanPan();
  if (engine::SceneObject* hint = panHint.Get()) {
    if (hint->ActiveSelf() != aimingLarge) hint->SetActive(aimingLarge);
  }
  if (aimingLarge) PanByKeys();
}

// Each arrow press moves the view one fingertip towards the part of the field it points at.
void AimView::PanByKeys() {
  const float step = minCellCssPixels * CssScale();
  engine::Vector2 move{};
  // The signs describe the field's movement, not the view's: Left pushes the field right, which
  // reveals its left part. At 320 dpi the scale is 2, so 44 CSS pixels make a step of 88.
  if (engine::Input::GetKeyDown(engine::Key::Left)) move.x += step;
  if (engine::Input::GetKeyDown(engine::Key::Right)) move.x -= step;
  if (engine::Input::GetKeyDown(engine::Key::Up)) move.y -= step;
  if (engine::Input::GetKeyDown(engine::Key::Down)) move.y += step;
  if (move.x != 0.0f || move.y != 0.0f) PanByScreen(move);
}

AimView::FitKey AimView::CurrentKey() const {
  FitKey key;
  key.width = engine::Screen::Width();
  key.height = engine::Screen::Height();
  key.dpi = engine::Screen::Dpi();
  if (const TacticCameraPlacer* p = placer.Get()) {
    key.field = p->Field();
    key.base = p->Base();
  }
  if (const VirtualCameraController* l = lens.Get()) key.fov = l->FittedFOV();
  key.region = FreeRegion();
  return key;
}

// Bars that are not set (or gone) leave the screen's edge as the region's edge.
ScreenBox AimView::FreeRegion() const {
  float gap = regionGap * CssScale();
  ScreenBox box{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  for (const auto& bar : topBars) {
    // Screen y grows upwards, so a bar's y is its lower edge. The minimum here and the maximum
    // below let the bar reaching furthest inwards decide, whatever the list order.
    if (const engine::RectTransform* rect = bar.Get()) box.top = std::min(box.top, rect->ScreenRect().y - gap);
  }
  for (const auto& bar : bottomBars) {
    if (const engine::RectTransform* rect = bar.Get()) box.bottom = std::max(box.bottom, rect->ScreenRect().Max().y + gap);
  }
  box.left += gap;
  box.right -= gap;
  return box;
}

void AimView::Refit(const FitKey& key) {
  // Must be worked out before fitted is overwritten. A changed base also resets the pan, while a
  // change of screen, lens or bars keeps it and only clamps it again.
  const bool newField = !hasFit || key.field != fitted.field || !(key.base == fitted.base);
  fitted = key;
  hasFit = true;
  region = key.region;
  framing = AimFraming({static_cast<float>(key.width), static_cast<float>(key.height)}, FieldCells(*key.field));
  AimPose base{key.base, GetTransform().Rotation(), key.fov};
  zoom = framing.ZoomFor(base, minCellCssPixels * CssScale());
  if (VirtualCameraController* l = lens.Get()) l->SetZoom(zoom);
  AimPose zoomed = AimFraming::Zoomed(base, zoom);
  const ScreenBox field = framing.FieldBox(zoomed);
  rangeZ = Needed(framing.RangeZ(zoomed, region), field.Height() > region.Height());
  // The field's width on screen depends on the camera's place along z, so the x range is measured
  // from a pose already moved to its z place. Hence rangeZ has to be settled first.
  AimPose level = zoomed;
  level.position.z += rangeZ.Clamp(0.0f);
  rangeX = Needed(framing.RangeX(level, region), field.Width() > region.Width());
  screenPerWorld = framing.ScreenPerWorld(zoomed);
  if (newField) pan = {};
  ApplyPan();
}

std::vector<AimCell> AimView::FieldCells(const BaseFieldController& field) const {
  std::vector<AimCell> cells;
  // A field of another kind than a grid has no cells to frame.
  const GridFieldController* grid = GridFieldController::Of(&field);
  if (!grid) return cells;
  engine::Vector2 half = GridScale::CellSize() * 0.5f;
  for (const engine::Ref<CellNode>& ref : grid->Cells()) {
    if (const CellNode* cell = ref.Get()) cells.push_back({cell->Position(), half});
  }
  return cells;
}

AimPose AimView::ZoomedPose() const {
  return AimFraming::Zoomed({fitted.base + engine::Vector3{pan.x, 0.0f, pan.y}, GetTransform().Rotation(), fitted.fov},
                            zoom);
}

ScreenBox AimView::FieldBox() const { return hasFit ? framing.FieldBox(ZoomedPose()) : ScreenBox{}; }

void AimView::ApplyPan() {
  // The clamped value is what gets stored, so movement past the end of a range is dropped and a
  // drag that turns back moves the view at once.
  pan = {rangeX.Clamp(pan.x), rangeZ.Clamp(pan.y)};
  if (TacticCameraPlacer* p = placer.Get()) p->SetPan({pan.x, 0.0f, pan.y});
}

void AimView::PanByScreen(engine::Vector2 pixels) {
  if (!hasFit) return;
  // The factor is the field's movement in pixels per world unit of pan: at 40, a drag of 88 pixels
  // adds 2.2 units. A zero factor skips its axis, which avoids a division by zero.
  if (screenPerWorld.x != 0.0f) pan.x += pixels.x / screenPerWorld.x;
  if (screenPerWorld.y != 0.0f) pan.y += pixels.y / screenPerWorld.y;
  ApplyPan();
}

bool AimView::IsAiming() const {
  const CameraController* d = director.Get();
  const HumanPlayerHandler* h = handler.Get();
  // Testing camera as well keeps two nulls, no live camera and an unset one, from passing as a
  // match.
  return d && h && d->Active() == camera.Get() && camera && h->Current();
}

bool AimView::StartsPan(engine::Vector3 point) const {
  const bool inRegion = point.x >= region.left && point.x <= region.right && point.y >= region.bottom &&
                        point.y <= region.top;
  return !inRegion || !StartsOnEnemyCell(point);
}

bool AimView::StartsOnEnemyCell(engine::Vector3 point) const {
  GameSettings* settings = GameSettings::Instance();
  const TacticCameraPlacer* p = placer.Get();
  if (!settings || !p) return false;
  CellNode* cell = nullptr;
  TouchRaycast::Raycast(point, settings->CellMask(), cell);
  return cell && cell->Owner() == p->Field();
}

void AimView::HandleInput(Zarn::Eventis::EventisParams& args) {
  if (!HumanPlayerHandler::IsPlayersTouch(args)) return;
  const InputData* input = args.TryGetParamAs<InputData>();
  if (!input) return;
  switch (input->State()) {
    case EInputState::Start:
      // Whether a touch pans is decided once, at its start, and holds until its end. The
      // assignment also clears a drag that never got its End.
      panning = IsAiming() && CanPan() && StartsPan(input->StartPoint());
      if (!panning) return;
      lastPoint = input->StartPoint();
      if (HumanPlayerHandler* h = handler.Get()) h->IgnoreGesture();
      break;
    case EInputState::Continue:
      if (!panning) return;
      // Only the distance since the last event is applied; lastPoint must then advance, or the
      // same movement would be added twice.
      PanByScreen({input->EndPoint().x - lastPoint.x, input->EndPoint().y - lastPoint.y});
      lastPoint = input->EndPoint();
      break;
    case EInputState::End: panning = false; break;
    default: break;
  }
}
