/*
 * Refits a camera shot when something it is framed against has changed. Each frame CurrentKey
 * gathers those inputs into a key, and only a key that differs from the last fitted one reaches
 * Refit. Refit works from the position stored before the first frame, so corrections replace each
 * other instead of adding up. Its result is split: the zoom goes to the lens controller, the pan
 * to this transform.
 */
#include "game/presentation/FieldsInView.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Screen.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/presentation/VirtualCameraController.h"

namespace {

constexpr float kCssDpi = 160.0f;  // dots per inch of one CSS pixel per pixel

const GridFieldController* GridOf(const PlayerEntity* side) {
  return side ? GridFieldController::Of(side->Field()) : nullptr;
}

// The human side's field and the one it fights now; before the opponent has taken its field
// (the start screen), the first other field, which lies where the first stage is fought.
// Null entries for fields not there.
std::array<const GridFieldController*, 2> FieldsShown(const SharedData* data) {
  const PlayerEntity* human = data ? data->HumanPlayer() : nullptr;
  const GridFieldController* own = GridOf(human);
  const GridFieldController* enemy = GridOf(human ? data->GetOpositePlayer(human) : nullptr);
  if (enemy == own) enemy = nullptr;  // the opponent not set up yet reads as the human side
  // Takes the first other field that has a grid controller. Without a human side `own` is null, so
  // the first field with one is taken.
  if (data && !enemy) {
    for (const BaseFieldController* field : data->Fields()) {
      enemy = field != own ? GridFieldController::Of(field) : nullptr;
      if (enemy) break;
    }
  }
  return {own, enemy};
}

// Where a touch picks the cell: its collider's box, else the square it stands on.
AimCell PickingBox(const CellNode& cell) {
  if (const auto* collider = cell.GetSceneObject().GetComponent<engine::Collider>()) {
    const engine::Bounds box = collider->WorldBounds();
    return {box.center, {box.extents.x, box.extents.z}, box.extents.y};
  }
  return {cell.Position(), GridScale::CellSize() * 0.5f};
}

bool Shown(const engine::RectTransform* rect) { return rect && rect->GetSceneObject().ActiveInHierarchy(); }

}  // namespace

void FieldsInView::BeforeFirstFrame() {
  // Has to be read before any refit moves the transform; until then OnUpdate does nothing.
  authored = GetTransform().Position();
  started = true;
}

void FieldsInView::OnUpdate() {
  if (!started) return;
  CurrentKey(current);
  // The comparison is exact, member by member. The default key has a zero-sized screen, so the
  // first frame with a real screen fits the shot.
  if (!(current == fitted)) Refit(current);
}

void FieldsInView::CurrentKey(FitKey& key) const {
  key.bars.clear();
  key.fields.clear();
  key.corners.clear();
  key.fov = 0.0f;
  key.width = engine::Screen::Width();
  key.height = engine::Screen::Height();
  if (const VirtualCameraController* l = lens.Get()) key.fov = l->FittedFOV();
  // With regionGap 6 on a 320 dpi screen the gap is 6 * 320 / 160 = 12 screen pixels.
  const float gap = regionGap * engine::Screen::Dpi() / kCssDpi;
  for (const auto* bars : {&topBars, &bottomBars}) {
    for (const auto& bar : *bars) {
      if (!Shown(bar.Get())) {
        // The empty box holds the hidden bar's place, since FreeRegion tells top bars from bottom
        // ones by index.
        key.bars.push_back({});
        continue;
      }
      const engine::Rect r = bar->ScreenRect();
      key.bars.push_back({r.x - gap, r.y - gap, r.x + r.width + gap, r.y + r.height + gap});
    }
  }
  for (const GridFieldController* field : FieldsShown(sharedData.Get())) {
    if (!field) continue;
    key.fields.push_back(field);
    const engine::Ref<CellNode>* first = field->Cells().empty() ? nullptr : &field->Cells().front();
    // One cell stands for the field's place, so a field that moves as a whole changes the key and
    // causes a refit.
    key.corners.push_back(first && first->Get() ? first->Get()->Position() : engine::Vector3{});
  }
}

// key.bars holds the top bars first, then the bottom ones; a bar not shown is an empty box.
ScreenBox FieldsInView::FreeRegion(const FitKey& key, const ScreenBox* beside) const {
  const float gap = regionGap * engine::Screen::Dpi() / kCssDpi;
  // The order is left, bottom, right, top, with y growing upwards. On a 1920 high screen a top bar
  // whose padded lower edge is at 1700 brings the top down to 1700.
  ScreenBox box{gap, 0.0f, static_cast<float>(key.width) - gap, static_cast<float>(key.height)};
  for (std::size_t i = 0; i < key.bars.size(); ++i) {
    const ScreenBox& bar = key.bars[i];
    // A hidden bar's box would otherwise pull the top down to 0.
    if (bar.Width() <= 0.0f) continue;
    // Bars that share no columns with `beside` are passed over; touching at an edge does not count
    // as sharing.
    if (beside && (bar.right <= beside->left || bar.left >= beside->right)) continue;
    if (i < topBars.size()) {
      box.top = std::min(box.top, bar.bottom);
    } else {
      box.bottom = std::max(box.bottom, bar.top);
    }
  }
  return box;
}

ScreenBox FieldsInView::FittedBox(const AimFraming& framing, const AimFit& trial, float fov) const {
  // The pan's y is a world z offset, as in Refit's final move. The box is worked out for a trial
  // pose, so the shot itself stays put while fits are compared.
  const AimPose pose{authored + engine::Vector3{trial.pan.x, 0.0f, trial.pan.y}, GetTransform().Rotation(), fov};
  return framing.FieldBox(AimFraming::Zoomed(pose, trial.zoom));
}

namespace {

bool Overlaps(const ScreenBox& a, const ScreenBox& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

void FieldsInView::Refit(const FitKey& key) {
  fitted = key;
  // Stays in force when there is no lens, field of view or cell, so an earlier correction is
  // dropped.
  fit = {};
  region = FreeRegion(key, nullptr);
  VirtualCameraController* l = lens.Get();
  std::vector<AimCell> cells;
  for (const BaseFieldController* field : key.fields) {
    // The cast holds because CurrentKey puts only grid controllers into key.fields.
    for (const engine::Ref<CellNode>& ref : static_cast<const GridFieldController*>(field)->Cells()) {
      if (const CellNode* cell = ref.Get()) cells.push_back(PickingBox(*cell));
    }
  }
  if (l && key.fov > 0.0f && !cells.empty()) {
    const AimFraming framing({static_cast<float>(key.width), static_cast<float>(key.height)}, std::move(cells));
    const AimPose pose{authored, GetTransform().Rotation(), key.fov};
    fit = framing.FitInside(pose, region);
    // Each round drops the bars beside the fitted box and fits again from the authored pose. If
    // the fields span columns 400 to 900, a bar from 0 to 300 no longer counts. The larger fit may
    // spread into the columns of a dropped bar, so it is kept only when it clears every bar and
    // lies inside its region; otherwise the last accepted fit stands. An unchanged region ends the
    // loop early.
    for (int widening = 0; widening < kWidenings; ++widening) {
      const ScreenBox box = FittedBox(framing, fit, key.fov);
      const ScreenBox wider = FreeRegion(key, &box);
      if (wider == region) break;
      const AimFit trial = framing.FitInside(pose, wider);
      const ScreenBox trialBox = FittedBox(framing, trial, key.fov);
      const bool clear = std::none_of(key.bars.begin(), key.bars.end(),
                                      [&trialBox](const ScreenBox& bar) { return Overlaps(bar, trialBox); });
      if (!clear || !AimFraming::Inside(trialBox, wider)) break;
      region = wider;
      fit = trial;
    }
  }
  if (l) l->SetZoom(fit.zoom);
  GetTransform().SetPosition(authored + engine::Vector3{fit.pan.x, 0.0f, fit.pan.y});
}
