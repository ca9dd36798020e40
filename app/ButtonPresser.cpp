/*
 * Finds the level's buttons by object name and works out where a finger can really press them.
 * Find fills the table that Get, IsShown, PressPoint and Press read, so it has to run before them.
 * Press and PressPoint rely on PressPointOf, which gives a point only if the button takes presses
 * and nothing else lies over its centre. Describe makes its own search and does not use the table.
 */
#include "app/ButtonPresser.h"

#include "app/Finger.h"
#include "app/ScreenPointTable.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace salvo {

namespace {

// The object itself counts as within. The walk up the parents is needed because the topmost widget
// at a button's centre may be a child of it, such as a label.
bool IsWithin(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// The far edges are excluded: at a width of 800, x = 799.5 is on the screen and x = 800 is not.
bool OnScreen(engine::Vector2 p) {
  return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(engine::Screen::Width()) &&
         p.y < static_cast<float>(engine::Screen::Height());
}

// The centre of the button's screen rectangle, when the button takes presses and the centre
// is on the screen.
std::optional<engine::Vector2> PressableCentre(const engine::Button& button) {
  if (!button.IsInteractable()) return std::nullopt;
  auto* rect = button.GetSceneObject().GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  engine::Vector2 centre = rect->ScreenRect().Center();
  if (!OnScreen(centre)) return std::nullopt;
  return centre;
}

}  // namespace

const char* ButtonPresser::ObjectName(LevelButton button) {
  switch (button) {
    case LevelButton::Start: return "StartButton";
    case LevelButton::Fight: return "FightButton";
    case LevelButton::Buy: return "BuyButton";
    case LevelButton::Next: return "Next";
    case LevelButton::Retry: return "Retry";
    case LevelButton::Bonus: return "Bonus";
  }
  return "";
}

// The first button with a matching name keeps the slot, and a name that is not found leaves its
// slot empty. Slots are indexed by the enum's values, so these must run from 0 without gaps.
void ButtonPresser::Find() {
  buttons = {};
  for (engine::Button* button : engine::FindComponents<engine::Button>(true)) {
    for (std::size_t i = 0; i < kButtons; ++i) {
      if (!buttons[i] && button->GetSceneObject().Name() == ObjectName(static_cast<LevelButton>(i)))
        buttons[i] = button;
    }
  }
}

engine::Button* ButtonPresser::Get(LevelButton button) const { return buttons[static_cast<std::size_t>(button)].Get(); }

// Shown does not mean pressable: the button may still be covered or not interactable, which
// PressPoint checks.
bool ButtonPresser::IsShown(LevelButton button) const {
  engine::Button* b = Get(button);
  return b && b->GetSceneObject().ActiveInHierarchy();
}

std::optional<engine::Vector2> ButtonPresser::PressPoint(LevelButton which) const {
  engine::Button* button = Get(which);
  return button ? PressPointOf(*button) : std::nullopt;
}

std::optional<engine::Vector2> ButtonPresser::PressPointOf(const engine::Button& button) {
  // The widgets are gathered only for a button that passes the cheap checks.
  if (!PressableCentre(button)) return std::nullopt;
  return PressPointOf(button, ScreenPointTable::Current());
}

// Lets a caller test several buttons against one table. The centre is checked again because such a
// caller has not been through the other overload.
std::optional<engine::Vector2> ButtonPresser::PressPointOf(const engine::Button& button, const ScreenPointTable& table) {
  std::optional<engine::Vector2> centre = PressableCentre(button);
  if (!centre) return std::nullopt;
  engine::Graphic* top = table.TopWidget(*centre);
  if (!top || !IsWithin(&top->GetSceneObject(), button.GetSceneObject())) return std::nullopt;
  return centre;
}

// True means that the tap was handed to the finger, not that the button has reacted; on false no
// tap was made.
bool ButtonPresser::Press(LevelButton button, Finger& finger) const {
  std::optional<engine::Vector2> point = PressPoint(button);
  if (!point) return false;
  finger.Tap(*point);
  return true;
}

std::string ButtonPresser::Describe() {
  std::string out;
  for (engine::Button* button : engine::FindComponents<engine::Button>()) {
    if (!out.empty()) out += ", ";
    out += button->GetSceneObject().Name();
    if (!button->IsInteractable()) out += " (not interactable)";
  }
  return out.empty() ? "none" : out;
}

}  // namespace salvo
