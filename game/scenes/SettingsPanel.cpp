/*
 * Assembles the settings panel as one canvas that carries the UISettingsPanel logic, with the open
 * button and the shade as its children and the box of buttons inside the shade. Clicks go from a
 * button to a UISettingsPanel method through a Ref. Which of the optional buttons exist depends on
 * choices kept in one static object, which Build reads, so they have to be set before it runs.
 */
#include "game/scenes/SettingsPanel.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/UIFitScreen.h"
#include "game/presentation/UISettingsPanel.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"
#include "game/scenes/SettingsPanelLayout.h"

using namespace screen_widgets;

namespace {

using Action = void (UISettingsPanel::*)();

engine::SceneObject* BuildCanvas() {
  const LevelScreensLayout& screens = AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName);
  engine::SceneObject* canvas = engine::SceneObject::Create("SettingsScreen");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->referenceResolution = screens.referenceResolution;
  c->matchWidthOrHeight = screens.matchWidthOrHeight;
  c->sortOrder = SettingsPanel::kSortOrder;
  canvas->AddComponent<engine::RectTransform>();
  return canvas;
}

engine::Button* ActionButton(engine::SceneObject& parent, const char* name, const WidgetLayout& look,
                             UISettingsPanel& logic, Action action) {
  engine::Button* button = ButtonWidget(parent, name, look);
  // The click handler holds a Ref instead of the bare reference, so a click does nothing once the
  // Ref no longer yields the panel.
  engine::Ref<UISettingsPanel> ref(&logic);
  button->onClick.Add([ref, action] {
    if (UISettingsPanel* panel = ref.Get()) (panel->*action)();
  });
  return button;
}

// Pairs the button's Text, found on the "Label" child that ButtonWidget made, with the authored
// text as its prefix.
UISettingsPanel::Label OptionButton(engine::SceneObject& parent, const char* name, const WidgetLayout& look,
                                    UISettingsPanel& logic, Action action) {
  engine::Button* button = ActionButton(parent, name, look, logic, action);
  return UISettingsPanel::Label{button->GetSceneObject().GetComponentInChildren<engine::Text>(), look.text};
}

// Emscripten builds start without Quit, others with it. The replay action starts empty, which
// means no button.
struct PanelChoices {
#ifdef __EMSCRIPTEN__
  bool quit = false;
#else
  bool quit = true;
#endif
  engine::Function<void()> saveReplay;
};

// Created on first use, so a setter may run at any point of startup. It lives as long as the
// program, and each later Build sees the same choices.
PanelChoices& Choices() {
  static PanelChoices choices;
  return choices;
}

void BuildQuit(engine::SceneObject& box, const SettingsPanelLayout& layout, UISettingsPanel& logic) {
  if (Choices().quit) ActionButton(box, "QuitButton", layout.quit, logic, &UISettingsPanel::Quit);
  if (!Choices().saveReplay) return;
  engine::Button* save = ButtonWidget(box, "SaveReplayButton", layout.saveReplay);
  // Looks the action up at press time instead of capturing it: a replaced action takes effect on a
  // button already built, and a cleared one makes the press do nothing.
  save->onClick.Add([] {
    if (Choices().saveReplay) Choices().saveReplay();
  });
}

}  // namespace

// Changes only the stored choice; a panel already built keeps the buttons it has.
void SettingsPanel::SetQuitShown(bool shown) { Choices().quit = shown; }
bool SettingsPanel::QuitShown() { return Choices().quit; }
void SettingsPanel::SetSaveReplay(engine::Function<void()> action) { Choices().saveReplay = std::move(action); }

UISettingsPanel* SettingsPanel::Build() {
  const SettingsPanelLayout& layout = AuthoredLayout<SettingsPanelLayout>::Find(SettingsPanelLayout::AssetName);
  engine::SceneObject* canvas = BuildCanvas();
  // The logic has to exist before any button, since each handler is bound to it.
  auto* logic = canvas->AddComponent<UISettingsPanel>();
  ActionButton(*canvas, "SettingsButton", layout.openButton, *logic, &UISettingsPanel::Open);

  engine::SceneObject* shade = Stretch(*canvas, "SettingsPanel");
  // Only the colour is taken from the layout's shade; Stretch sets its rectangle.
  shade->AddComponent<engine::Image>()->color = layout.shade.color;
  engine::SceneObject* box = ImageWidget(*shade, "Box", layout.panel);
  box->AddComponent<UIFitScreen>();  // whole on a phone turned on its side
  Label(*Widget(*box, "Title", layout.title), layout.title);
  logic->sound = OptionButton(*box, "SoundToggle", layout.sound, *logic, &UISettingsPanel::ToggleSound);
  logic->music = OptionButton(*box, "MusicToggle", layout.music, *logic, &UISettingsPanel::ToggleMusic);
  logic->vibration = OptionButton(*box, "VibrationToggle", layout.vibration, *logic, &UISettingsPanel::ToggleVibration);
  logic->motion = OptionButton(*box, "MotionToggle", layout.motion, *logic, &UISettingsPanel::ToggleReducedMotion);
  logic->speed = OptionButton(*box, "SpeedButton", layout.speed, *logic, &UISettingsPanel::NextSpeed);
  ActionButton(*box, "ResumeButton", layout.resume, *logic, &UISettingsPanel::Close);
  BuildQuit(*box, layout, *logic);
  // The shade is the ancestor of the box and its buttons, so this one object stands for everything
  // but the open button.
  logic->panel = shade;
  return logic;
}
