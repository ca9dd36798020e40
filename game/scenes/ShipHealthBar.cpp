/*
 * Hangs a world-space canvas on a ship as a child object and gives its UIHealthBar two filled
 * images, a trail and a fill, over a shared track. All sizes, colours and the duration come from
 * the ship health part of LevelScreensLayout.
 */
#include "game/scenes/ShipHealthBar.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/UIHealthBar.h"
#include "game/presentation/UIWorldSpaceCanvas.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"

void ShipHealthBar::AddTo(engine::SceneObject& shipVisual) {
  const ShipHealthLayout& look = AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName).shipHealth;
  engine::SceneObject* holder = engine::SceneObject::Create("HealthBar", &shipVisual.GetTransform());
  holder->GetTransform().SetLocalPosition({0, look.height, 0});
  holder->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
  // Track, trail and fill are all stretched over the holder, so this one size sets theirs.
  holder->AddComponent<engine::RectTransform>()->sizeDelta = look.bar.size;
  holder->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;  // an untouched ship shows no bar
  holder->AddComponent<UIWorldSpaceCanvas>()->lookAtCamera = true;
  engine::SceneObject* back = screen_widgets::Stretch(*holder, "Back");
  auto* track = back->AddComponent<engine::Image>();
  track->color = look.bar.color;
  screen_widgets::ApplyLook(*track, look.bar.look);
  // Taken from the track because the fills are children of the holder, which has no Image: the
  // shorter Fill overload would give them a default shape.
  const engine::ImageLook shape = screen_widgets::InnerShape(track->look);
  auto* bar = holder->AddComponent<UIHealthBar>();
  bar->middleground = screen_widgets::Fill(*holder, "Trail", look.trail.color, shape);
  bar->foreground = screen_widgets::Fill(*holder, "Fill", look.fill.color, shape);
  bar->duration = look.seconds;
}
