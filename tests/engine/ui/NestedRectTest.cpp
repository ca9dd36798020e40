/*
 * Builds a canvas, a fixed-size bar and a stretched fill inside it, then compares the screen
 * rectangles of bar and fill.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class NestedRectTest : public salvo_test::EngineTest {};

// A stretched child (sizeDelta zero) of a fixed-size widget covers exactly its parent,
// wherever the parent is anchored; a new rect transform's sizeDelta is not zero.
TEST_F(NestedRectTest, AStretchedChildCoversItsFixedSizeParent) {
  Screen::SetResolution(540, 960);
  SceneObject* canvas = SceneObject::Create("Canvas");
  auto* c = canvas->AddComponent<Canvas>();
  c->referenceResolution = {1080, 1920};
  // Width and height ratios are both 0.5 (540 / 1080 and 960 / 1920), so the canvas scale is 0.5
  // whatever the match weight.
  c->matchWidthOrHeight = 0.5f;
  canvas->AddComponent<RectTransform>();
  SceneObject* bar = SceneObject::Create("Bar", &canvas->GetTransform());
  auto* barRect = bar->AddComponent<RectTransform>();
  // With both anchors on one point, sizeDelta is the bar's full size.
  barRect->anchorMin = barRect->anchorMax = {0.5f, 1};
  barRect->anchoredPosition = {-120, -70};
  barRect->sizeDelta = {560, 46};
  SceneObject* fill = SceneObject::Create("Fill", &bar->GetTransform());
  auto* fillRect = fill->AddComponent<RectTransform>();
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {1, 1};
  // Between spread anchors sizeDelta is added to the parent's size, so any other value would make
  // the fill larger or smaller than the bar.
  fillRect->sizeDelta = {0, 0};
  Rect outer = barRect->ScreenRect();
  Rect inner = fillRect->ScreenRect();
  // 560 x 46 reference units at scale 0.5 are 280 x 23 pixels.
  EXPECT_NEAR(outer.width, 280, 0.5f);
  EXPECT_NEAR(outer.height, 23, 0.5f);
  EXPECT_NEAR(inner.x, outer.x, 0.01f);
  EXPECT_NEAR(inner.y, outer.y, 0.01f);
  EXPECT_NEAR(inner.width, outer.width, 0.01f);
  EXPECT_NEAR(inner.height, outer.height, 0.01f);
}

}  // namespace
