#include "game/scenes/LevelScreens.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/Challenge.h"
#include "game/presentation/UIOrientationPlace.h"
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

// Over the start button of a challenge: which level it is, or the friend's figures to beat.
engine::SceneObject* BuildChallengeNote(engine::SceneObject& canvas, const ChallengeLayout& layout, const ChallengeLink& link) {
  WidgetLayout note = layout.startNote;
  note.text = Challenge::Written(link.toBeat ? layout.startToBeat : note.text, link.level, link.toBeat.value_or(ChallengeFigures{}));
  // Only shows: a tap on it goes through to what lies below.
  engine::SceneObject& shown = screen_widgets::Decoration(canvas, "ChallengeNote", note)->GetSceneObject();
  screen_widgets::Label(shown, note)->raycastTarget = false;
  auto* place = shown.AddComponent<UIOrientationPlace>();
  place->portrait = {note.anchor, note.position, note.size};
  place->landscape = {layout.startNoteLandscape.anchor, layout.startNoteLandscape.position, layout.startNoteLandscape.size};
  return &shown;
}

// The press starts the level and the button (with a challenge's note) is not needed again in
// it. The run's first level starts from the title screen's Play instead, unless the run
// plays a challenge: a friend's link opens on its level.
void BuildStart(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  const ChallengeLink* challenge = Challenge::Active();
  if (!challenge && TitleScreen::TakeTurn()) {
    TitleScreen::Build(canvas);
    return;
  }
  engine::Ref<engine::SceneObject> note(challenge ? BuildChallengeNote(canvas, layout.challenge, *challenge) : nullptr);
  engine::Button* start = screen_widgets::EventButton(canvas, "StartButton", layout.startButton, EventsGame::OnStartLVLPressed);
  engine::Ref<engine::SceneObject> button(&start->GetSceneObject());
  start->onClick.Add([button, note] {
    if (button) button->SetActive(false);
    if (note) note->SetActive(false);
  });
}

}  // namespace

void LevelScreens::RegisterTemplates() { HudScreen::RegisterTemplates(); }

UIAmmoBar* LevelScreens::Build() {
  const LevelScreensLayout& layout = AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName);
  engine::SceneObject* canvas = BuildCanvas(layout);
  // The order of these calls is the drawing order, and the shop must also come before the
  // tutorial, which needs its buttons.
  UIAmmoBar* shots = HudScreen::Build(*canvas, layout);
  ShopButtons shop = ShopScreen::Build(*canvas, layout);
  CoinTossScreen::Build(*canvas, layout);
  BuildStart(*canvas, layout);
  EndScreens::Build(*canvas, layout);
  TutorialScreen::Build(*canvas, layout, shop);
  return shots;
}
