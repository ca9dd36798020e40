#include "game/scenes/LevelScreens.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/records/EventsGame.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/CoinTossScreen.h"
#include "game/scenes/EndScreens.h"
#include "game/scenes/HudScreen.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"
#include "game/scenes/ShopScreen.h"
#include "game/scenes/TitleScreen.h"
#include "game/scenes/TutorialScreen.h"

namespace {

engine::SceneObject* BuildCanvas(const LevelScreensLayout& layout) {
  engine::SceneObject* canvas = engine::SceneObject::Create("Screens");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->referenceResolution = layout.referenceResolution;
  c->matchWidthOrHeight = layout.matchWidthOrHeight;
  canvas->AddComponent<engine::RectTransform>();
  return canvas;
}

// The press starts the level and the button is not needed again in it. The run's first
// level starts from the title screen's Play instead.
void BuildStart(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  if (TitleScreen::TakeTurn()) {
    TitleScreen::Build(canvas);
    return;
  }
  engine::Button* start = screen_widgets::EventButton(canvas, "StartButton", layout.startButton, EventsGame::OnStartLVLPressed);
  engine::Ref<engine::SceneObject> button(&start->GetSceneObject());
  start->onClick.Add([button] {
    if (button) button->SetActive(false);
  });
}

}  // namespace

void LevelScreens::RegisterTemplates() { HudScreen::RegisterTemplates(); }

UIAmmoBar* LevelScreens::Build() {
  const LevelScreensLayout& layout = AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName);
  engine::SceneObject* canvas = BuildCanvas(layout);
  UIAmmoBar* shots = HudScreen::Build(*canvas, layout);
  ShopButtons shop = ShopScreen::Build(*canvas, layout);
  CoinTossScreen::Build(*canvas, layout);
  BuildStart(*canvas, layout);
  EndScreens::Build(*canvas, layout);
  TutorialScreen::Build(*canvas, layout, shop);
  return shots;
}
