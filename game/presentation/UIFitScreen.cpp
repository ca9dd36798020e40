/*
 * Measures a panel at full size and rescales it, but only in a frame where the screen size differs
 * from the last one handled.
 */
#include "game/presentation/UIFitScreen.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void UIFitScreen::OnUpdate() {
  const int w = engine::Screen::Width();
  const int h = engine::Screen::Height();
  auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
  if (!rect || (w == width && h == height)) return;
  width = w;
  height = h;
  // The panel must be measured at scale 1, or an earlier reduction would count twice.
  GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  const engine::Rect whole = rect->ScreenRect();
  // An empty rectangle would mean dividing by zero below.
  if (whole.width <= 0.0f || whole.height <= 0.0f) return;
  // A panel 1200 pixels high on a screen 1000 high gets 0.96 * 1000 / 1200 = 0.8, if the width
  // allows it; the 1.0 prevents enlarging.
  const float scale = std::min({1.0f, share * static_cast<float>(w) / whole.width, share * static_cast<float>(h) / whole.height});
  GetTransform().SetLocalScale({scale, scale, 1.0f});
}
