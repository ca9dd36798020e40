/*
 * Decides whether the title screen is due and builds it over the level's canvas. TakeTurn keeps
 * its answer as a marker component on the level loader's object, so it is a call with an effect:
 * ask once per level and build only on true. Build lays a full-screen shade with captions and two
 * buttons from the layout asset.
 */
#include "game/scenes/TitleScreen.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/loader/LevelLoader.h"
#include "game/presentation/UISettingsPanel.h"
#include "game/records/EventsGame.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/CaptionWidget.h"
#include "game/scenes/ScreenWidgets.h"
#include "game/scenes/TitleScreenLayout.h"

namespace {

// On the level loader's object, which lives for the whole run: the title was shown.
class TitleShown : public engine::Component {};

// The panel is looked up at the press, so it may be built after the title screen; without one the
// press does nothing.
void OpenSettings() {
  if (UISettingsPanel* panel = engine::FindComponent<UISettingsPanel>()) panel->Open();
}

void BuildButtons(engine::SceneObject& title, const TitleScreenLayout& layout) {
  engine::Button* play =
      screen_widgets::EventButton(title, TitleScreen::kPlayName, layout.play, EventsGame::OnStartLVLPressed);
  // The handler runs long after this function returns, so it holds a Ref and checks it before
  // hiding the screen.
  engine::Ref<engine::SceneObject> shown(&title);
  play->onClick.Add([shown] {
    if (shown) shown->SetActive(false);
  });
  engine::Button* settings = screen_widgets::ButtonWidget(title, TitleScreen::kSettingsName, layout.settings);
  settings->onClick.Add([] { OpenSettings(); });
}

}  // namespace

bool TitleScreen::TakeTurn() {
  auto* loader = engine::FindComponent<Core::Loader::LevelLoader>();
  if (!loader) return false;
  engine::SceneObject& holder = loader->GetSceneObject();
  // The marker is the whole memory: a second call finds it and returns false.
  if (holder.GetComponent<TitleShown>()) return false;
  holder.AddComponent<TitleShown>();
  return true;
}

void TitleScreen::Build(engine::SceneObject& canvas) {
  const TitleScreenLayout& layout = AuthoredLayout<TitleScreenLayout>::Find(TitleScreenLayout::AssetName);
  engine::SceneObject* title = screen_widgets::Stretch(canvas, kName);
  title->AddComponent<engine::Image>()->color = layout.shade.color;  // takes the taps meant for the level behind
  caption_widget::Caption(*title, "Emblem", layout.emblem);
  caption_widget::Caption(*title, "Name", layout.title);
  caption_widget::Caption(*title, "Tagline", layout.tagline);
  BuildButtons(*title, layout);
}
