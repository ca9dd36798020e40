/*
 * Builds one JSON object that describes the running game: its phase and counters, both fields, the
 * ships, the aim view, the sound, the buttons and the widgets. TestState brings the shared
 * ScreenPointTable up to date once and looks up the battle components once, and the helpers fill
 * their parts from these. They must therefore only read the scene, since a change halfway would
 * leave the table's answers stale. Positions leave here in CSS pixels of the canvas, converted by
 * CssScale. A part whose source is absent becomes null, false, 0 or an empty array, so the
 * top-level keys are the same in every scene.
 */
#include "app/TestState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/CellScreenBox.h"
#include "app/InterfaceCover.h"
#include "app/RunningLevel.h"
#include "app/ScreenPointTable.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/loader/LoaderSettings.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/meta/MonetizationSettings.h"
#include "game/presentation/AimView.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/ShipController.h"

namespace salvo {

namespace {

using engine::JsonValue;

// Screen pixels (origin bottom-left) to CSS pixels of the canvas (origin top-left).
struct CssScale {
  // Screen pixels per CSS pixel along each axis, used as divisors, so they must not be 0.
  double x = 1;
  double y = 1;
  double height = 0;  // screen pixels

  static CssScale OfCanvas(CanvasCss canvas) {
    CssScale s;
    s.height = engine::Screen::Height();
    // A screen 1600 wide on a canvas 800 wide gives 2. A canvas side of 0 or less keeps the factor
    // at 1, which avoids a division by zero.
    if (canvas.width > 0) s.x = engine::Screen::Width() / canvas.width;
    if (canvas.height > 0) s.y = engine::Screen::Height() / canvas.height;
    return s;
  }
  // The flip happens in screen pixels, before the scaling: with height 1200 and factor 2, a point
  // at y 200 comes out at (1200 - 200) / 2 = 500.
  JsonValue Point(engine::Vector2 p) const { return JsonValue::Array().Push(p.x / x).Push((height - p.y) / y); }
  // The array holds left, top, width and height. The top edge comes from maxY because the axis is
  // flipped: with height 1200 and factor 2, a box from y 200 to 400 gets top 400 and height 100.
  JsonValue Rect(float minX, float minY, float maxX, float maxY) const {
    return JsonValue::Array().Push(minX / x).Push((height - maxY) / y).Push((maxX - minX) / x).Push((maxY - minY) / y);
  }
};

// The first of each kind of component the state reads (on active objects, as FindComponent
// finds it), looked up in one walk of the scenes and kept while the hierarchy stands still.
struct Found {
  // Raw pointers meant for the current call only; what lasts between calls are the Refs in
  // InScenes.
  TurnManager* turns = nullptr;
  HumanPlayerHandler* handler = nullptr;
  AimView* aim = nullptr;

  static Found InScenes() {
    static engine::Ref<TurnManager> turns;
    static engine::Ref<HumanPlayerHandler> handler;
    static engine::Ref<AimView> aim;
    static std::uint64_t hierarchy = 0;
    static bool kept = false;
    // The kept flag forces the walk on the first call, when a hierarchy count of 0 would otherwise
    // look unchanged.
    if (!kept || hierarchy != engine::SceneObject::HierarchyChangeCount()) {
      Found found;
      engine::ForEachLoadedObject([&found](engine::SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        // Each kind is filled by the first active object that has it, so the three may come from
        // different objects.
        if (!found.turns) found.turns = o.GetComponent<TurnManager>();
        if (!found.handler) found.handler = o.GetComponent<HumanPlayerHandler>();
        if (!found.aim) found.aim = o.GetComponent<AimView>();
      });
      turns = found.turns;
      handler = found.handler;
      aim = found.aim;
      hierarchy = engine::SceneObject::HierarchyChangeCount();
      kept = true;
    }
    // Read through the Refs on every call, so a component that has gone since the walk comes back
    // as null.
    return {turns.Get(), handler.Get(), aim.Get()};
  }
};

// The name is that of the object carrying the Button, and it must match exactly. A button that is
// shown but not interactable still counts.
bool IsShown(ScreenPointTable& table, std::string_view objectName) {
  for (const engine::Ref<engine::Button>& ref : table.Buttons()) {
    const engine::Button* button = ref.Get();
    if (button && button->GetSceneObject().ActiveInHierarchy() && button->GetSceneObject().Name() == objectName) {
      return true;
    }
  }
  return false;
}

// The order of the tests decides: a button of an end screen wins over a turn that still runs, and
// a running turn wins over the fleet buttons. "placing" is what remains, so it is also the answer
// when no battle components exist.
std::string Phase(ScreenPointTable& table, const Found& found) {
  if (IsShown(table, "Next") || IsShown(table, "Retry") || IsShown(table, "Bonus") || IsShown(table, "CopyLink")) {
    return "ended";
  }
  TurnManager* turns = found.turns;
  // The cast gives null when there is no current player or it is no PlayerEntity, and the phase
  // then falls through to the button tests.
  auto* current = turns && turns->IsTurnsStarted() ? dynamic_cast<PlayerEntity*>(turns->Current()) : nullptr;
  if (current) return current->Type() == EPlayerType::Human ? "human turn" : "enemy turn";
  if (IsShown(table, "StartButton") || IsShown(table, "FightButton")) return "fleet";
  return "placing";
}

// The human side's handler is playing a turn and has shots left to mark.
bool TakesMarks(const HumanPlayerHandler* handler) {
  // With MaxAmmo 3, two marked nodes still allow a mark and three do not.
  return handler && handler->Current() && static_cast<int>(handler->Nodes().size()) < handler->MaxAmmo();
}

// The mark is tested first, so a targeted cell reads "marked" whatever its shot result.
const char* CellState(const CellNode& cell) {
  if (cell.IsTargeted()) return "marked";
  switch (cell.State()) {
    case ECellState::Hitted: return "hit";
    case ECellState::Missed: return "missed";
    case ECellState::None: break;
  }
  return "open";
}

// The cell's picking box through the camera, in CSS pixels.
JsonValue CellRect(const CellNode& cell, const engine::Camera& camera, const CssScale& css) {
  const std::optional<engine::Rect> box = CellScreenBox(cell, camera);
  // No box through the camera becomes a JSON null, so the cell keeps its entry and its other
  // values.
  if (!box) return nullptr;
  return css.Rect(box->x, box->y, box->x + box->width, box->y + box->height);
}

JsonValue FieldState(ScreenPointTable& table, const PlayerEntity* side, const CssScale& css) {
  auto* field = side ? dynamic_cast<GridFieldController*>(side->Field()) : nullptr;
  engine::Camera* camera = engine::Camera::Main();
  // The whole field is null when the side is missing, when its field is no GridFieldController, or
  // when there is no main camera to project through.
  if (!field || !camera) return nullptr;
  JsonValue cells = JsonValue::Array();
  for (const engine::Ref<CellNode>& ref : field->Cells()) {
    const CellNode* cell = ref.Get();
    // Cells that are gone are skipped, so the array can be shorter than columns times rows. A
    // reader must go by each entry's column and row, not by its index.
    if (!cell) continue;
    // Independent of the rectangle: a cell under a button can have a rect and still no tap.
    std::optional<engine::Vector2> tap = table.ForCell(*cell);
    cells.Push(JsonValue::Object()
                   .Set("column", cell->FieldPosition().x)
                   .Set("row", cell->FieldPosition().y)
                   .Set("state", CellState(*cell))
                   .Set("rect", CellRect(*cell, *camera, css))
                   .Set("tap", tap ? css.Point(*tap) : JsonValue(nullptr)));
  }
  return JsonValue::Object().Set("columns", field->Size().x).Set("rows", field->Size().y).Set("cells", std::move(cells));
}

// An object counts as within itself, and a null object is within nothing.
bool Within(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

JsonValue Buttons(ScreenPointTable& table, const CssScale& css) {
  JsonValue out = JsonValue::Array();
  for (const engine::Ref<engine::Button>& ref : table.Buttons()) {
    engine::Button* button = ref.Get();
    if (!button || !button->GetSceneObject().ActiveInHierarchy()) continue;
    auto* rect = button->GetSceneObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    engine::Rect screen = rect->ScreenRect();
    // Only the centre is asked about. A widget lying over the centre makes the button unpressable
    // even if its edges are free.
    engine::Graphic* top = table.TopWidget(screen.Center());
    // The top widget may be the button's own graphic or a child such as its label, hence the climb
    // through the parents.
    bool pressable = button->IsInteractable() && top && Within(&top->GetSceneObject(), button->GetSceneObject());
    out.Push(JsonValue::Object()
                 .Set("name", button->GetSceneObject().Name())
                 .Set("rect", css.Rect(screen.x, screen.y, screen.x + screen.width, screen.y + screen.height))
                 .Set("interactable", button->IsInteractable())
                 .Set("pressable", pressable));
  }
  return out;
}

// Every widget that draws (InterfaceCover: transient ones left out), and whether it belongs
// to a modal screen.
JsonValue Widgets(const ScreenPointTable& table, const CssScale& css) {
  JsonValue out = JsonValue::Array();
  for (const DrawnWidget& widget : InterfaceCover::DrawnWidgets(table)) {
    const engine::Rect& r = widget.rect;
    // The rectangle is stored as a corner and a size, while css.Rect wants two corners.
    out.Push(JsonValue::Object()
                 .Set("name", widget.name)
                 .Set("rect", css.Rect(r.x, r.y, r.x + r.width, r.y + r.height))
                 .Set("modal", widget.modal));
  }
  return out;
}

// The human side's ships: their decks and where a finger takes each (null when none can).
JsonValue Ships(ScreenPointTable& table, const PlayerEntity* side, const CssScale& css) {
  JsonValue out = JsonValue::Array();
  // A missing side gives an empty array here, not null as for the fields.
  if (!side) return out;
  for (ShipController* ship : side->Ships()) {
    // Empty slots are dropped, so an index here need not match the index in the side's list.
    if (!ship) continue;
    std::optional<engine::Vector2> tap = table.ForShip(*ship);
    out.Push(JsonValue::Object()
                 .Set("decks", RandomShipPlacer::DecksOf(*ship))
                 .Set("tap", tap ? css.Point(*tap) : JsonValue(nullptr)));
  }
  return out;
}

// The enemy field's aim view: its zoom, whether the player can pan it, and the region between
// the bars the field is kept in.
JsonValue Aim(const AimView* aim, const CssScale& css) {
  // Null when the scenes hold no active AimView.
  if (!aim) return nullptr;
  const ScreenBox region = aim->Region();
  return JsonValue::Object()
      .Set("zoom", aim->Zoom())
      .Set("canPan", aim->CanPan())
      .Set("region", css.Rect(region.left, region.bottom, region.right, region.top));
}

// Whether the sound reaches the device (the page starts it on the first touch), whether the
// music loop is on, and how many sounds the game has played.
JsonValue AudioState() {
  return JsonValue::Object()
      .Set("audible", engine::Audio::Backend().Audible())
      .Set("music", engine::Audio::IsMusicPlaying())
      .Set("sounds", static_cast<double>(engine::Audio::SoundsPlayed()));
}

JsonValue Canvas(CanvasCss canvas) {
  // The CSS size comes first, then the screen size in pixels, so a reader can work out the scale
  // itself.
  return JsonValue::Array().Push(canvas.width).Push(canvas.height).Push(engine::Screen::Width()).Push(engine::Screen::Height());
}

}  // namespace

JsonValue TestState(CanvasCss canvas) {
  CssScale css = CssScale::OfCanvas(canvas);
  ScreenPointTable& table = ScreenPointTable::Current();
  const Found found = Found::InScenes();
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  MonetizationSettings* money = MonetizationSettings::Instance();
  // Null without a running level, so each use below tests it before asking for a player.
  SharedData* data = RunningLevel();
  return JsonValue::Object()
      .Set("scene", engine::SceneManager::ActiveScene().Name())
      .Set("phase", Phase(table, found))
      .Set("takesMarks", TakesMarks(found.handler))
      .Set("level", catalogue ? catalogue->CurrentLevel() : 0)
      .Set("coins", money ? money->Currency() : 0)
      .Set("frame", engine::Time::FrameCount())
      .Set("realTime", engine::Time::RealTime())
      .Set("canvas", Canvas(canvas))
      .Set("enemy", data ? FieldState(table, data->GetOpositePlayer(data->HumanPlayer()), css) : JsonValue(nullptr))
      .Set("own", data ? FieldState(table, data->HumanPlayer(), css) : JsonValue(nullptr))
      .Set("ships", Ships(table, data ? data->HumanPlayer() : nullptr, css))
      .Set("aim", Aim(found.aim, css))
      .Set("audio", AudioState())
      .Set("buttons", Buttons(table, css))
      .Set("widgets", Widgets(table, css));
}

}  // namespace salvo
