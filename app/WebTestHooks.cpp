#include "app/WebTestHooks.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/CellScreenBox.h"
#include "app/InterfaceCover.h"
#include "app/RunningLevel.h"
#include "app/ScreenPoints.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/JsonWriter.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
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
  double x = 1;
  double y = 1;
  double height = 0;  // screen pixels

  static CssScale OfCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    CssScale s;
    s.height = engine::Screen::Height();
    if (cssWidth > 0) s.x = engine::Screen::Width() / cssWidth;
    if (cssHeight > 0) s.y = engine::Screen::Height() / cssHeight;
    return s;
  }
  JsonValue Point(engine::Vector2 p) const { return JsonValue::Array().Push(p.x / x).Push((height - p.y) / y); }
  JsonValue Rect(float minX, float minY, float maxX, float maxY) const {
    return JsonValue::Array().Push(minX / x).Push((height - maxY) / y).Push((maxX - minX) / x).Push((maxY - minY) / y);
  }
};

bool IsShown(const char* objectName) {
  for (engine::Button* button : engine::FindComponents<engine::Button>()) {
    if (button->GetSceneObject().Name() == objectName) return true;
  }
  return false;
}

std::string Phase() {
  if (IsShown("Next") || IsShown("Retry") || IsShown("Bonus") || IsShown("CopyLink")) return "ended";
  TurnManager* turns = engine::FindComponent<TurnManager>();
  auto* current = turns && turns->IsTurnsStarted() ? dynamic_cast<PlayerEntity*>(turns->Current()) : nullptr;
  if (current) return current->Type() == EPlayerType::Human ? "human turn" : "enemy turn";
  if (IsShown("StartButton") || IsShown("FightButton")) return "fleet";
  return "placing";
}

// The human side's handler is playing a turn and has shots left to mark.
bool TakesMarks() {
  auto* handler = engine::FindComponent<HumanPlayerHandler>();
  return handler && handler->Current() && static_cast<int>(handler->Nodes().size()) < handler->MaxAmmo();
}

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
  if (!box) return nullptr;
  return css.Rect(box->x, box->y, box->x + box->width, box->y + box->height);
}

JsonValue FieldState(const PlayerEntity* side, const CssScale& css) {
  auto* field = side ? dynamic_cast<GridFieldController*>(side->Field()) : nullptr;
  engine::Camera* camera = engine::Camera::Main();
  if (!field || !camera) return nullptr;
  JsonValue cells = JsonValue::Array();
  for (const engine::Ref<CellNode>& ref : field->Cells()) {
    const CellNode* cell = ref.Get();
    if (!cell) continue;
    std::optional<engine::Vector2> tap = ScreenPoints::ForCell(*cell);
    cells.Push(JsonValue::Object()
                   .Set("column", cell->FieldPosition().x)
                   .Set("row", cell->FieldPosition().y)
                   .Set("state", CellState(*cell))
                   .Set("rect", CellRect(*cell, *camera, css))
                   .Set("tap", tap ? css.Point(*tap) : JsonValue(nullptr)));
  }
  return JsonValue::Object().Set("columns", field->Size().x).Set("rows", field->Size().y).Set("cells", std::move(cells));
}

bool Within(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

JsonValue Buttons(const CssScale& css) {
  JsonValue out = JsonValue::Array();
  for (engine::Button* button : engine::FindComponents<engine::Button>()) {
    auto* rect = button->GetSceneObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    engine::Rect screen = rect->ScreenRect();
    engine::Graphic* top = engine::UIEventSystem::Raycast(screen.Center());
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
JsonValue Widgets(const CssScale& css) {
  JsonValue out = JsonValue::Array();
  for (const DrawnWidget& widget : InterfaceCover::DrawnWidgets()) {
    const engine::Rect& r = widget.rect;
    out.Push(JsonValue::Object()
                 .Set("name", widget.name)
                 .Set("rect", css.Rect(r.x, r.y, r.x + r.width, r.y + r.height))
                 .Set("modal", widget.modal));
  }
  return out;
}

// The human side's ships: their decks and where a finger takes each (null when none can).
JsonValue Ships(const PlayerEntity* side, const CssScale& css) {
  JsonValue out = JsonValue::Array();
  if (!side) return out;
  for (ShipController* ship : side->Ships()) {
    if (!ship) continue;
    std::optional<engine::Vector2> tap = ScreenPoints::ForShip(*ship);
    out.Push(JsonValue::Object()
                 .Set("decks", RandomShipPlacer::DecksOf(*ship))
                 .Set("tap", tap ? css.Point(*tap) : JsonValue(nullptr)));
  }
  return out;
}

// The enemy field's aim view: its zoom, whether the player can pan it, and the region between
// the bars the field is kept in.
JsonValue Aim(const CssScale& css) {
  const AimView* aim = engine::FindComponent<AimView>();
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

JsonValue Canvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  return JsonValue::Array().Push(cssWidth).Push(cssHeight).Push(engine::Screen::Width()).Push(engine::Screen::Height());
}

JsonValue State() {
  CssScale css = CssScale::OfCanvas();
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  MonetizationSettings* money = MonetizationSettings::Instance();
  SharedData* data = RunningLevel();
  return JsonValue::Object()
      .Set("scene", engine::SceneManager::ActiveScene().Name())
      .Set("phase", Phase())
      .Set("takesMarks", TakesMarks())
      .Set("level", catalogue ? catalogue->CurrentLevel() : 0)
      .Set("coins", money ? money->Currency() : 0)
      .Set("frame", engine::Time::FrameCount())
      .Set("realTime", engine::Time::RealTime())
      .Set("canvas", Canvas())
      .Set("enemy", data ? FieldState(data->GetOpositePlayer(data->HumanPlayer()), css) : JsonValue(nullptr))
      .Set("own", data ? FieldState(data->HumanPlayer(), css) : JsonValue(nullptr))
      .Set("ships", Ships(data ? data->HumanPlayer() : nullptr, css))
      .Set("aim", Aim(css))
      .Set("audio", AudioState())
      .Set("buttons", Buttons(css))
      .Set("widgets", Widgets(css));
}

}  // namespace

}  // namespace salvo

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* salvo_test_state() {
  static std::string text;
  text = engine::WriteJson(salvo::State());
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int salvo_test_frames() { return static_cast<int>(engine::Time::FrameCount()); }
}

// The address's `level=N` (1 to 1000), only next to `autotest`; 0 otherwise.
EM_JS(int, salvo_address_level, (), {
  var query = new URLSearchParams(window.location.search);
  if (!query.has('autotest')) return 0;
  var level = parseInt(query.get('level') || '0', 10);
  return level >= 1 && level <= 1000 ? level : 0;
});

namespace salvo {

int AutotestLevel() { return salvo_address_level(); }

}  // namespace salvo
