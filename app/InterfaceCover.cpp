/*
 * Finds interface widgets drawn over field cells that a touch could mark, by comparing rectangles
 * in screen pixels. Covered takes the cells from TappableCells, which picks the fields in play,
 * clips each cell to the tappable area and drops those under a modal screen, and then tests them
 * against the other widgets from DrawnWidgets. Nothing is kept between calls: each one reads the
 * scene as it stands, so a result describes only that moment.
 */
#include "app/InterfaceCover.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "app/CellScreenBox.h"
#include "app/RunningLevel.h"
#include "app/ScreenPointTable.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/presentation/AimView.h"

namespace salvo {

namespace {

// The walk starts at the object itself, so its own name counts as well as any ancestor's.
template <std::size_t N>
bool UnderNamed(const engine::SceneObject& object, const char* const (&names)[N]) {
  for (const engine::SceneObject* o = &object; o; o = o->Parent()) {
    for (const char* name : names) {
      if (o->Name() == name) return true;
    }
  }
  return false;
}

std::optional<engine::Rect> Cut(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::max(a.x, b.x);
  const float bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float top = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that only touch have no common part: spans 0 to 100 and 100 to 150 give left =
  // right = 100, hence none.
  if (right <= left || top <= bottom) return std::nullopt;
  return engine::Rect{left, bottom, right - left, top - bottom};
}

engine::Rect ScreenArea() {
  return {0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// A graphic the renderer draws on a screen-space canvas, with its screen rectangle.
std::optional<engine::Rect> DrawnRect(const engine::Graphic& graphic) {
  if (!graphic.Enabled() || graphic.EffectiveColor().a <= InterfaceCover::kMinAlpha) return std::nullopt;
  // An empty text still has a rectangle but draws no glyphs, so it covers nothing.
  if (const auto* text = dynamic_cast<const engine::Text*>(&graphic); text && text->text.empty()) return std::nullopt;
  const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(graphic.GetSceneObject());
  const engine::RectTransform* rect = graphic.GetRectTransform();
  if (!canvas || !canvas->Enabled() || !canvas->IsScreenSpace() || !rect) return std::nullopt;
  return Cut(rect->ScreenRect(), ScreenArea());
}

// The cell's picking box through the camera, for a cell that is shown.
std::optional<engine::Rect> CellRect(const CellNode& cell, const engine::Camera& camera) {
  if (!cell.GetSceneObject().ActiveInHierarchy()) return std::nullopt;
  return CellScreenBox(cell, camera);
}

// Where a touch can mark a cell: the screen, or the aim view's free region while it pans.
engine::Rect TapArea() {
  const engine::Rect screen = ScreenArea();
  const AimView* aim = engine::FindComponent<AimView>();
  if (!aim || !aim->IsAiming() || !aim->CanPan()) return screen;
  const ScreenBox r = aim->Region();
  // An aim region wholly off the screen leaves an empty area, and then no cell passes the cut in
  // TappableCells.
  return Cut(screen, {r.left, r.bottom, r.Width(), r.Height()}).value_or(engine::Rect{});
}

// The human's own field is listed only while the handler has no current turn; the enemy field is
// listed whenever one is found. Fields that are not GridFieldController are left out by the casts.
std::vector<const GridFieldController*> FieldsInPlay(const SharedData& data) {
  std::vector<const GridFieldController*> fields;
  const auto* handler = engine::FindComponent<HumanPlayerHandler>();
  PlayerEntity* human = data.HumanPlayer();
  const bool humanTurn = handler && handler->Current();
  const auto* own = human ? dynamic_cast<const GridFieldController*>(human->Field()) : nullptr;
  PlayerEntity* opponent = human ? data.GetOpositePlayer(human) : nullptr;
  const auto* enemy = opponent ? dynamic_cast<const GridFieldController*>(opponent->Field()) : nullptr;
  if (enemy == own) enemy = nullptr;  // the opponent not set up yet reads as the human side
  // Before the opponent takes its field (the start screen) the first other field is in view.
  for (const BaseFieldController* field : enemy ? std::vector<BaseFieldController*>{} : data.Fields()) {
    // The human's own field leaves this null and the search goes on. Without a human player own is
    // null, so the first grid field is taken.
    enemy = field != own ? dynamic_cast<const GridFieldController*>(field) : nullptr;
    if (enemy) break;
  }
  for (const GridFieldController* field : {humanTurn ? nullptr : own, enemy}) {
    if (field) fields.push_back(field);
  }
  return fields;
}

}  // namespace

// Both sides of the common part must exceed kTolerance, so a long but very thin strip along an
// edge is no overlap.
bool InterfaceCover::Overlap(const engine::Rect& a, const engine::Rect& b) {
  std::optional<engine::Rect> both = Cut(a, b);
  return both && both->width > kTolerance && both->height > kTolerance;
}

std::vector<DrawnWidget> InterfaceCover::DrawnWidgets() { return DrawnWidgets(ScreenPointTable::Current()); }

std::vector<DrawnWidget> InterfaceCover::DrawnWidgets(const ScreenPointTable& table) {
  std::vector<DrawnWidget> out;
  for (const engine::Ref<engine::Graphic>& ref : table.Graphics()) {
    const engine::Graphic* graphic = ref.Get();
    if (!graphic || !graphic->GetSceneObject().ActiveInHierarchy()) continue;
    const engine::SceneObject& object = graphic->GetSceneObject();
    // Under a transient name only graphics that ignore touches are skipped; one that is a raycast
    // target still counts as a widget.
    if (!graphic->raycastTarget && UnderNamed(object, kTransient)) continue;
    if (std::optional<engine::Rect> rect = DrawnRect(*graphic)) {
      const std::string name = object.Parent() ? object.Parent()->Name() + "/" + object.Name() : object.Name();
      out.push_back({name, *rect, UnderNamed(object, kModalScreens)});
    }
  }
  return out;
}

// Empty when no level is running or there is no main camera. The rectangles returned are the
// visible parts, not the whole cells.
std::vector<CellInView> InterfaceCover::TappableCells() {
  std::vector<CellInView> out;
  SharedData* data = RunningLevel();
  engine::Camera* camera = engine::Camera::Main();
  if (!data || !camera) return out;
  const engine::Rect area = TapArea();
  std::vector<engine::Rect> modal;
  for (const DrawnWidget& widget : DrawnWidgets(ScreenPointTable::Current())) {
    if (widget.modal) modal.push_back(widget.rect);
  }
  // One overlapping modal widget drops the whole cell; the part left uncovered is not kept.
  auto underModal = [&modal](const engine::Rect& rect) {
    return std::any_of(modal.begin(), modal.end(), [&rect](const engine::Rect& m) { return Overlap(m, rect); });
  };
  for (const GridFieldController* field : FieldsInPlay(*data)) {
    for (const engine::Ref<CellNode>& ref : field->Cells()) {
      const CellNode* cell = ref.Get();
      std::optional<CellRef> index = cell ? CellRefOf(*data, cell) : std::nullopt;
      std::optional<engine::Rect> rect = cell ? CellRect(*cell, *camera) : std::nullopt;
      if (!index || !rect) continue;
      // A cell spanning x from -20 to 60 on a full-screen area is cut to 0 to 60, and only that
      // part is tested from here on.
      std::optional<engine::Rect> seen = Cut(*rect, area);
      if (seen && !underModal(*seen)) out.push_back({*index, *seen});
    }
  }
  return out;
}

// One entry per pair of widget and cell, so a button lying over three cells is reported three
// times.
std::vector<CoveredCell> InterfaceCover::Covered() {
  std::vector<CoveredCell> out;
  const std::vector<CellInView> cells = TappableCells();
  if (cells.empty()) return out;
  for (const DrawnWidget& widget : DrawnWidgets()) {
    // TappableCells has already dropped the cells under modal widgets, so only the ordinary ones
    // are left to compare.
    if (widget.modal) continue;
    for (const CellInView& cell : cells) {
      if (Overlap(widget.rect, cell.rect)) out.push_back({widget.name, cell.cell, widget.rect, cell.rect});
    }
  }
  return out;
}

}  // namespace salvo
