/*
 * Checks how anchors, pivots, sizes and canvas scaling turn into screen pixels or world positions.
 * Screen-space tests set the resolution first, then read rectangles that are worked out from the
 * current screen and parent chain, so a resolution change shows up in the next read. Expected
 * values are pixel rectangles given as the lower-left corner and size, with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::Vector2;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public salvo_test::EngineTest {};

TEST_F(RectTransformTest, ScaleFactorFollowsTheScreenByTheMatchRule) {
  struct Case {
    int width, height;
    float match;
    float expected;
  };
  // Between the extremes the width and height ratios blend as powers, not as an average. 1080 x
  // 1080 has ratios 1 and 0.5625, and match 0.5 gives sqrt(0.5625) = 0.75, where an average would
  // give 0.78125. At 540 x 960 both ratios are 0.5, so the match value makes no difference.
  const Case cases[] = {
      {1080, 1920, 0.0f, 1.0f},    {540, 960, 0.7f, 0.5f},      {1080, 1080, 0.0f, 1.0f},
      {1080, 1080, 1.0f, 0.5625f}, {1080, 1080, 0.5f, 0.75f},   {2160, 1920, 1.0f, 1.0f},
      {2160, 1920, 0.0f, 2.0f},    {1080, 1080, 3.0f, 0.5625f},  // match clamps to 1
  };
  engine::Canvas* canvas = salvo_test::MakeCanvas("Canvas");
  for (const Case& c : cases) {
    Screen::SetResolution(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
  }
  // In this mode the field is used as it stands; the 1080 x 1080 screen and the match left by the
  // loop no longer count.
  canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
  canvas->scaleFactor = 2.0f;
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
}

// Reference 1080 x 1920, matching width: screen A (1080 x 1920) is one pixel per unit and
// 1080 x 1920 units; screen B (540 x 1200) is half a pixel per unit and 1080 x 2400 units.
TEST_F(RectTransformTest, AnchorsPivotAndStretchAtTwoScreenSizes) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect onA, onB;
  };
  // The centred case on B, in units: the anchor is at (540, 1200), the position lifts the pivot to
  // y 1300, and half the height brings the bottom to 1260, which is 630 pixels. With split anchors
  // the size is added to the anchor span, so the bottom bar is 1080 - 40 = 1040 units wide.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 80},
       {440, 1020, 200, 80}, {220, 630, 100, 40}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 120},
       {20, 20, 1040, 120}, {10, 10, 520, 60}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
       {970, 1860, 100, 50}, {485, 1170, 50, 25}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200},
       {50, 100, 980, 1720}, {25, 50, 490, 1100}},
  };
  engine::Canvas* canvas = salvo_test::MakeCanvas("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RectTransform* rt =
        salvo_test::MakeRect(c.name, canvas->GetSceneObject(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    Screen::SetResolution(1080, 1920);
    ExpectRect(rt->ScreenRect(), c.onA);
    Screen::SetResolution(540, 1200);
    ExpectRect(rt->ScreenRect(), c.onB);
    // Size() is in canvas units, and on screen B one unit is half a pixel.
    EXPECT_NEAR(rt->Size().x, c.onB.width * 2.0f, 1e-3f);
  }
}

TEST_F(RectTransformTest, ParentScaleActsAboutThePivotAndPlainObjectsPassThrough) {
  Screen::SetResolution(1080, 1920);
  engine::Canvas* canvas = salvo_test::MakeCanvas("Canvas");
  engine::RectTransform* parent =
      salvo_test::MakeRect("Panel", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  // This object has no RectTransform, so the icon's anchors must resolve against the panel above
  // it.
  engine::SceneObject* plain = engine::SceneObject::Create("Group", &parent->GetTransform());
  engine::RectTransform* child =
      salvo_test::MakeRect("Icon", *plain, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50});

  ExpectRect(parent->ScreenRect(), {140, 560, 800, 800});
  // The scaled panel's top-left corner is at (140, 1360). The offset (10, -10) doubles to (20,
  // -20) and the size to 100, so the icon's top is at 1340 and its bottom at 1240.
  ExpectRect(child->ScreenRect(), {160, 1240, 100, 100});

  child->SetWorldPosition({300, 500, 0});
  engine::Vector3 p = child->WorldPosition();
  EXPECT_NEAR(p.x, 300, 1e-3f);
  EXPECT_NEAR(p.y, 500, 1e-3f);
  // The world position is that of the pivot, here the top-left corner, so the rectangle hangs from
  // y 500 down to 400.
  ExpectRect(child->ScreenRect(), {300, 400, 100, 100});
}

TEST_F(RectTransformTest, ScreenSpaceCanvasRectCoversTheScreenWhateverItsFields) {
  Screen::SetResolution(540, 960);
  engine::Canvas* canvas = salvo_test::MakeCanvas("Canvas");
  auto* own = canvas->GetSceneObject().GetComponent<engine::RectTransform>();
  // A size that must be ignored: the screen drives this canvas's rectangle.
  own->sizeDelta = {5, 5};
  ExpectRect(own->ScreenRect(), {0, 0, 540, 960});
  ExpectRect(own->GetRect(), {0, 0, 1080, 1920});
}

TEST_F(RectTransformTest, WorldSpaceCanvasMapsThroughItsTransform) {
  engine::Canvas* canvas = salvo_test::MakeCanvas("Bar");
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  canvas->GetSceneObject().GetComponent<engine::RectTransform>()->sizeDelta = {200, 100};
  canvas->GetTransform().SetPosition({10, 0, 0});
  canvas->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  engine::RectTransform* fill =
      salvo_test::MakeRect("Fill", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {100, 50});

  // The fill's centre is 50 units right of the canvas centre, or 0.5 world units at scale 0.01,
  // giving x 10.5. Half its width is 0.5 and half its height 0.25. Corner 0 is the lower left and
  // corner 2 the upper right.
  auto corners = fill->WorldCorners();
  EXPECT_NEAR(corners[0].x, 10.0f, 1e-5f);
  EXPECT_NEAR(corners[0].y, -0.25f, 1e-5f);
  EXPECT_NEAR(corners[2].x, 11.0f, 1e-5f);
  EXPECT_NEAR(corners[2].y, 0.25f, 1e-5f);
  EXPECT_NEAR(corners[2].z, 0.0f, 1e-5f);
}

}  // namespace
