/*
 * Checks which widget a screen point hits and how opacity combines through nested groups. SetUp
 * builds one scene for the tests: a small overlay on a higher canvas, and a button over a
 * full-screen panel on a lower one. The tests then change sort order, flags, groups or hierarchy
 * and ask UIEventSystem again, comparing the name of the object hit. The case table rebuilds the
 * scene for each row, while the hierarchy steps build on one another and must run in order.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using engine::SceneObject;
using engine::UIEventSystem;
using engine::Vector2;

// The middle of the 1080 by 1920 screen, where overlay, button and panel overlap.
constexpr Vector2 kCentre{540, 960};
// The overlay reaches 50 from the middle and the button 100, so a point 80 to the right (540 + 80
// = 620) meets only the button and the panel behind it.
constexpr Vector2 kOnButtonOnly{620, 960};  // inside the button, outside the overlay
constexpr Vector2 kOnPanelOnly{100, 100};

// The overlay's canvas is made first but sorts above; inside the lower canvas the button
// comes after the full-screen panel, so it is drawn over it.
class HitTestTest : public salvo_test::EngineTest {
 protected:
  // The base SetUp runs first, and the resolution is set before any canvas is made, since the test
  // points assume 1080 by 1920. Each call overwrites the widget pointers, so the case table can
  // call it again after TearDown.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    overlayCanvas = salvo_test::MakeCanvas("OverlayCanvas", 1);
    overlay = salvo_test::MakeImage("Overlay", overlayCanvas->GetSceneObject(), {0, 0}, 100);
    mainCanvas = salvo_test::MakeCanvas("MainCanvas", 0);
    engine::RectTransform* panelRect = salvo_test::MakeRect("Panel", mainCanvas->GetSceneObject(), {0, 0}, {1, 1},
                                                            {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel = panelRect->GetSceneObject().AddComponent<engine::Image>();
    buttonImage = salvo_test::MakeImage("Button", mainCanvas->GetSceneObject(), {0, 0}, 200);
    button = buttonImage->GetSceneObject().AddComponent<engine::Button>();
  }

  // An empty string stands for no hit, so a table row can expect a miss in the same way as a name.
  static std::string HitName(Vector2 p) {
    engine::Graphic* g = UIEventSystem::Raycast(p);
    return g ? g->GetSceneObject().Name() : "";
  }

 public:
  // Public so that the case table's lambdas can change the scene.
  engine::Canvas* overlayCanvas = nullptr;
  engine::Canvas* mainCanvas = nullptr;
  engine::Image* overlay = nullptr;
  engine::Image* panel = nullptr;
  engine::Image* buttonImage = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(HitTestTest, TopMostBySortOrderThenHierarchy) {
  EXPECT_EQ(HitName(kCentre), "Overlay");
  EXPECT_EQ(HitName(kOnButtonOnly), "Button");
  EXPECT_EQ(HitName(kOnPanelOnly), "Panel");

  // The full list runs from the topmost widget down: sort order 1 before 0, then the later sibling
  // before the earlier.
  std::vector<engine::Graphic*> all = UIEventSystem::RaycastAll(kCentre);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], overlay);
  EXPECT_EQ(all[1], buttonImage);
  EXPECT_EQ(all[2], panel);

  // Below the main canvas's 0, the overlay now loses to the button at the same point.
  overlayCanvas->sortOrder = -1;
  EXPECT_EQ(HitName(kCentre), "Button");
}

TEST_F(HitTestTest, WidgetsThatDoNotTakeHits) {
  // Each row makes one change to a fresh scene; the expected name is the next widget down that
  // still takes the hit, or empty if none does.
  struct Case {
    const char* name;
    std::function<void(HitTestTest&)> change;
    Vector2 point;
    const char* expected;
  };
  const Case cases[] = {
      {"raycast target off lets the point through", [](HitTestTest& t) { t.overlay->raycastTarget = false; },
       kCentre, "Button"},
      {"group blocking no raycasts", [](HitTestTest& t) {
         t.buttonImage->GetSceneObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
       }, kOnButtonOnly, "Panel"},
      {"group not interactable", [](HitTestTest& t) {
         t.buttonImage->GetSceneObject().AddComponent<engine::CanvasGroup>()->interactable = false;
       }, kOnButtonOnly, "Panel"},
      {"group on the canvas covers every widget below it", [](HitTestTest& t) {
         // The panel is under this canvas too, so nothing is left to hit, unlike the rows that put
         // the group on the button alone.
         t.mainCanvas->GetSceneObject().AddComponent<engine::CanvasGroup>()->interactable = false;
       }, kOnButtonOnly, ""},
      {"ignoreParentGroups shields from the canvas's group", [](HitTestTest& t) {
         // The canvas's group takes out the panel as well; only the button, whose own group
         // ignores its parents, can still be hit.
         t.mainCanvas->GetSceneObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         t.buttonImage->GetSceneObject().AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
       }, kOnButtonOnly, "Button"},
      {"disabled group counts for nothing", [](HitTestTest& t) {
         auto* g = t.buttonImage->GetSceneObject().AddComponent<engine::CanvasGroup>();
         g->interactable = false;
         // The group still says not interactable, so a hit on the button shows that a disabled
         // group's flags are not applied.
         g->SetEnabled(false);
       }, kOnButtonOnly, "Button"},
      {"button not interactable", [](HitTestTest& t) { t.button->interactable = false; }, kOnButtonOnly, "Panel"},
      {"graphic disabled", [](HitTestTest& t) { t.buttonImage->SetEnabled(false); }, kOnButtonOnly, "Panel"},
      {"canvas object inactive", [](HitTestTest& t) { t.overlayCanvas->GetSceneObject().SetActive(false); },
       kCentre, "Button"},
      {"canvas component disabled", [](HitTestTest& t) { t.overlayCanvas->SetEnabled(false); }, kCentre, "Button"},
      {"world-space canvas", [](HitTestTest& t) {
         t.overlayCanvas->renderMode = engine::CanvasRenderMode::WorldSpace;
       }, kCentre, "Button"},
      {"outside the screen", [](HitTestTest&) {}, {-5, 10}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture has already run SetUp once, so the old scene goes first; the last row's scene is
    // left for the fixture's own TearDown.
    TearDown();
    SetUp();
    c.change(*this);
    EXPECT_EQ(HitName(c.point), c.expected);
    // The std::string makes this a comparison of text; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(UIEventSystem::IsPointerOverUI(c.point), std::string(c.expected) != "");
  }
}

// Hit tests walk the widgets kept from the last change of the hierarchy: every change made
// between two hits shows in the second one.
TEST_F(HitTestTest, KeptWidgetsFollowTheHierarchy) {
  // A hit before the first step, so that the first change also falls between two hits.
  EXPECT_EQ(HitName(kOnButtonOnly), "Button");
  engine::Image* added = nullptr;
  struct Step {
    const char* name;
    // The second argument is a reference to the test's own pointer: the first step fills it, later
    // steps use it, and the last one replaces it after its image was destroyed.
    std::function<void(HitTestTest&, engine::Image*&)> change;
    const char* expected;  // at kOnButtonOnly
  };
  const Step steps[] = {
      {"a widget made over the button",
       [](HitTestTest& t, engine::Image*& made) { made = salvo_test::MakeImage("Added", t.mainCanvas->GetSceneObject(), {80, 0}, 50); },
       "Added"},
      {"the button moved after it among its siblings",
       [](HitTestTest& t, engine::Image*&) { t.buttonImage->GetSceneObject().SetSiblingIndex(5); }, "Button"},
      {"the new widget moved under the overlay's canvas",
       [](HitTestTest& t, engine::Image*& made) {
         // With false the local placement is kept; both canvases span the same screen, so the
         // widget stays under the point and wins by the higher sort order.
         made->GetTransform().SetParent(&t.overlayCanvas->GetTransform(), false);
       },
       "Added"},
      {"its object deactivated", [](HitTestTest&, engine::Image*& made) { made->GetSceneObject().SetActive(false); },
       "Button"},
      {"activated again", [](HitTestTest&, engine::Image*& made) { made->GetSceneObject().SetActive(true); }, "Added"},
      {"its image destroyed",
       [](HitTestTest&, engine::Image*& made) { SceneObject::DestroyImmediate(made); }, "Button"},
      {"an image added to its object again",
       [](HitTestTest&, engine::Image*& made) { made = engine::FindObject("Added")->AddComponent<engine::Image>(); },
       "Added"},
  };
  // No rebuild between steps: each expected name depends on the changes before it.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*this, added);
    EXPECT_EQ(HitName(kOnButtonOnly), step.expected);
  }
}

TEST_F(HitTestTest, EdgesBelongToTheWidget) {
  overlay->raycastTarget = false;
  // The button is 200 wide and high around (540, 960), so it spans 440 to 640 and 860 to 1060.
  // Both opposite corners count as inside; half a pixel further right falls to the panel.
  EXPECT_EQ(HitName({440, 860}), "Button");
  EXPECT_EQ(HitName({640, 1060}), "Button");
  EXPECT_EQ(HitName({640.5f, 1060}), "Panel");
}

TEST_F(HitTestTest, AlphaMultipliesUpTheChain) {
  auto* outer = mainCanvas->GetSceneObject().AddComponent<engine::CanvasGroup>();
  auto* inner = buttonImage->GetSceneObject().AddComponent<engine::CanvasGroup>();
  outer->alpha = 0.5f;
  inner->alpha = 0.4f;
  buttonImage->color = {1, 1, 1, 0.5f};
  // Both groups multiply: 0.5 * 0.4 = 0.2. The image's own alpha then gives 0.5 * 0.2 = 0.1, while
  // the panel has only the outer group's 0.5.
  EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(buttonImage->EffectiveColor().a, 0.1f);
  EXPECT_FLOAT_EQ(panel->EffectiveColor().a, 0.5f);
  // The chain stops at this group, so the outer 0.5 drops out and its own 0.4 remains.
  inner->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.4f);
}

}  // namespace
