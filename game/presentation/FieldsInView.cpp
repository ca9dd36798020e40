#include "game/presentation/FieldsInView.h"

#include <algorithm>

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
  return side ? dynamic_cast<const GridFieldController*>(side->Field()) : nullptr;
}

// The human side's field and the one it fights now.
std::vector<const GridFieldController*> FieldsShown() {
  std::vector<const GridFieldController*> fields;
  const SharedData* data = SharedData::Instance();
  const PlayerEntity* human = data ? data->HumanPlayer() : nullptr;
  const PlayerEntity* enemy = human ? data->GetOpositePlayer(human) : nullptr;
  for (const PlayerEntity* side : {human, enemy}) {
    if (const GridFieldController* field = GridOf(side)) fields.push_back(field);
  }
  return fields;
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
  authored = GetTransform().Position();
  started = true;
}

void FieldsInView::OnUpdate() {
  if (!started) return;
  FitKey key = CurrentKey();
  if (!(key == fitted)) Refit(key);
}

FieldsInView::FitKey FieldsInView::CurrentKey() const {
  FitKey key;
  key.width = engine::Screen::Width();
  key.height = engine::Screen::Height();
  if (const VirtualCameraController* l = lens.Get()) key.fov = l->FittedFOV();
  key.region = FreeRegion();
  for (const GridFieldController* field : FieldsShown()) {
    key.fields.push_back(field);
    const engine::Ref<CellNode>* first = field->Cells().empty() ? nullptr : &field->Cells().front();
    key.corners.push_back(first && first->Get() ? first->Get()->Position() : engine::Vector3{});
  }
  return key;
}

ScreenBox FieldsInView::FreeRegion() const {
  const float gap = regionGap * engine::Screen::Dpi() / kCssDpi;
  ScreenBox box{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  for (const auto& bar : topBars) {
    if (Shown(bar.Get())) box.top = std::min(box.top, bar->ScreenRect().y - gap);
  }
  for (const auto& bar : bottomBars) {
    if (Shown(bar.Get())) box.bottom = std::max(box.bottom, bar->ScreenRect().Max().y + gap);
  }
  box.left += gap;
  box.right -= gap;
  return box;
}

void FieldsInView::Refit(const FitKey& key) {
  fitted = key;
  fit = {};
  VirtualCameraController* l = lens.Get();
  std::vector<AimCell> cells;
  for (const BaseFieldController* field : key.fields) {
    for (const engine::Ref<CellNode>& ref : static_cast<const GridFieldController*>(field)->Cells()) {
      if (const CellNode* cell = ref.Get()) cells.push_back(PickingBox(*cell));
    }
  }
  if (l && key.fov > 0.0f && !cells.empty()) {
    const AimFraming framing({static_cast<float>(key.width), static_cast<float>(key.height)}, std::move(cells));
    fit = framing.FitInside({authored, GetTransform().Rotation(), key.fov}, key.region);
  }
  if (l) l->SetZoom(fit.zoom);
  GetTransform().SetPosition(authored + engine::Vector3{fit.pan.x, 0.0f, fit.pan.y});
}
