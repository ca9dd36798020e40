/*
 * Builds small scenes in code, turns them into a DrawList with BuildDrawList and compares the
 * meshes, water, sky and interface it holds with values worked out by hand. DrawListTest supplies
 * the camera, mesh and colour helpers, and DrawListUiTest adds a canvas on which one unit is two
 * pixels. Cases that build into one list repeatedly change the scene between builds, so a value
 * kept from an earlier frame fails the comparison. Interface elements are read through list.ui,
 * whose kind and index lead to the quad, text or ring. The fill geometry and the material library
 * are also tested directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/MaterialColors.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/SceneRenderables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RingSegment.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/water/SceneWater.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DrawListTest : public salvo_test::EngineTest {
 protected:
  // The box is given as centre and full size, so the default is a unit cube around the object's
  // origin. The mesh name picks the built-in shape, and the material is only a name that
  // BuildDrawList looks up later, so a test may set its colour before or after this call.
  MeshRenderer* AddMesh(const char* name, const char* mesh, const char* material, Bounds box = Bounds({0, 0, 0}, {1, 1, 1})) {
    auto* r = SceneObject::Create(name)->AddComponent<MeshRenderer>();
    r->SetMesh({mesh, box});
    r->material = material;
    return r;
  }
  // Meshes and water are listed only when there is a main camera, so a test that expects either
  // must call this first or make its own. The camera keeps its default pose.
  void AddCamera() {
    auto* cam = SceneObject::Create("camera")->AddComponent<Camera>();
    cam->isMain = true;
  }
  // The test framework makes a new fixture for each test, so this lookup starts without the names
  // another test has set.
  MaterialColors colors;
};

// The world matrix has to combine two things: the fit of the unit mesh into the renderer's box,
// and the object's own scale, turn and position. The box here is off centre and unequal in size,
// and the object is turned and moved, so leaving out a part or applying the parts in the wrong
// order shifts the checked points.
TEST_F(DrawListTest, MeshesCarryTheirWorldMatrixAndMaterialColour) {
  AddCamera();
  colors.Set("HullBlue", {0.1f, 0.3f, 0.8f, 1.0f});
  MeshRenderer* hull = AddMesh("hull", "Box", "HullBlue", Bounds({0, 1, 0}, {2, 2, 4}));
  hull->GetTransform().SetPosition({10, 0, 5});
  hull->GetTransform().SetLocalScale({2, 1, 1});
  hull->GetTransform().SetEulerAngles({0, 90, 0});
  AddMesh("ball", "Sphere", "Nowhere");

  DrawList list = BuildDrawList(colors);
  ASSERT_EQ(list.meshes.size(), 2u);
  const MeshDraw& d = list.meshes[0];
  EXPECT_EQ(d.objectName, "hull");
  EXPECT_EQ(d.mesh, BuiltInMesh::Box);
  EXPECT_EQ(d.color, (Color{0.1f, 0.3f, 0.8f, 1.0f}));
  // The unit box's +x+y+z corner: local (1, 2, 2), scaled (2, 2, 2), turned a quarter about y.
  Vector3 corner = d.world.MultiplyPoint3x4({0.5f, 0.5f, 0.5f});
  // The quarter turn takes (2, 2, 2) to (2, 2, -2), and adding the position (10, 0, 5) gives (12,
  // 2, 3).
  EXPECT_NEAR(corner.x, 12.0f, 1e-4f);
  EXPECT_NEAR(corner.y, 2.0f, 1e-4f);
  EXPECT_NEAR(corner.z, 3.0f, 1e-4f);
  // The unit mesh's origin must land on the centre of the renderer's box, not on the object's
  // position: the box centre (0, 1, 0) ends at (10, 1, 5). This ties the drawn matrix to the
  // bounds that the renderer itself reports.
  Bounds world = hull->WorldBounds();
  Vector3 centre = d.world.MultiplyPoint3x4({0, 0, 0});
  EXPECT_NEAR(centre.x, world.center.x, 1e-4f);
  EXPECT_NEAR(centre.y, world.center.y, 1e-4f);
  EXPECT_NEAR(centre.z, world.center.z, 1e-4f);

  EXPECT_EQ(list.meshes[1].mesh, BuiltInMesh::Sphere);
  // No colour was set for "Nowhere", so the mesh is still listed, with the fallback colour.
  EXPECT_EQ(list.meshes[1].color, MaterialColors::kFallback);
}

// Each frame's colour and mesh kind follow what the renderer and the lookup hold then, also
// when they change between frames or another lookup is used.
TEST_F(DrawListTest, ColoursAndMeshKindsFollowChangesBetweenFrames) {
  AddCamera();
  colors.Set("Deck", {0.5f, 0.4f, 0.3f, 1.0f});
  MeshRenderer* deck = AddMesh("deck", "Box", "Deck");
  EXPECT_EQ(BuildDrawList(colors).meshes[0].color, (Color{0.5f, 0.4f, 0.3f, 1.0f}));

  // The renderer still names the same material, so only a fresh look at the lookup's content can
  // give the new colour.
  colors.Set("Deck", {0.2f, 0.2f, 0.2f, 1.0f});
  EXPECT_EQ(BuildDrawList(colors).meshes[0].color, (Color{0.2f, 0.2f, 0.2f, 1.0f}));
  colors.Set("Rust", {0.6f, 0.3f, 0.1f, 1.0f});
  deck->material = "Rust";
  EXPECT_EQ(BuildDrawList(colors).meshes[0].color, (Color{0.6f, 0.3f, 0.1f, 1.0f}));
  // This second lookup holds the same name with another colour. A result remembered by material
  // name alone, without regard to which lookup it came from, would still be the brown of the line
  // before.
  MaterialColors other;
  other.Set("Rust", {0.0f, 0.0f, 1.0f, 1.0f});
  EXPECT_EQ(BuildDrawList(other).meshes[0].color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));

  deck->SetMesh({"Island", Bounds({0, 0, 0}, {1, 1, 1})});
  EXPECT_EQ(BuildDrawList(colors).meshes[0].mesh, BuiltInMesh::Island);
}

TEST_F(DrawListTest, SkipsInactiveObjectsDisabledRenderersAndMissingMeshes) {
  AddCamera();
  AddMesh("shown", "Box", "");
  AddMesh("off", "Box", "")->SetEnabled(false);
  AddMesh("hidden", "Box", "")->GetSceneObject().SetActive(false);
  SceneObject* parent = SceneObject::Create("parent");
  // The child is made active and then put under the parent, so its own flag stays on and only the
  // parent's state hides it. The renderer has to be judged by the whole chain above it.
  MeshRenderer* child = AddMesh("child", "Cylinder", "");
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);
  // The renderer is enabled and its object active; having no mesh is reason enough to leave it
  // out.
  AddMesh("empty", "Box", "")->ClearMesh();

  DrawList list = BuildDrawList(colors);
  ASSERT_EQ(list.meshes.size(), 1u);
  EXPECT_EQ(list.meshes[0].objectName, "shown");
}

// Joins the object names in list order, separated by single spaces, so one string comparison
// checks both which meshes are drawn and their order. An empty list gives an empty string.
std::string MeshNames(const DrawList& list) {
  std::string names;
  for (const MeshDraw& d : list.meshes) names += std::string(names.empty() ? "" : " ") + std::string(d.objectName);
  return names;
}

// Lists built into the same object frame after frame follow every kind of change between
// them: the hierarchy's (kept lists are gathered again) and the components' own flags and
// poses (read every frame), while a steady scene is not gathered again.
TEST_F(DrawListTest, ListsBuiltFrameAfterFrameFollowTheScene) {
  AddCamera();
  SceneObject* fleet = SceneObject::Create("fleet");
  MeshRenderer* a = AddMesh("a", "Box", "");
  MeshRenderer* b = AddMesh("b", "Box", "");
  a->GetTransform().SetParent(&fleet->GetTransform());
  b->GetTransform().SetParent(&fleet->GetTransform());
  MeshRenderer* c = nullptr;
  DrawList list;
  BuildDrawList(list, colors);
  // The count is read after the first build, because that build has to gather the scene. The
  // second build must then leave the count as it is.
  const std::uint64_t gathers = SceneRenderables::GatherCount();
  BuildDrawList(list, colors);
  EXPECT_EQ(SceneRenderables::GatherCount(), gathers) << "a steady scene keeps its lists";

  // The steps build on each other, so their order matters: once b is moved in front of a, it stays
  // there in the later expectations. The lambdas capture by reference because c is null until its
  // own step creates it, and the last step needs the pointer stored then.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a b", [&] { fleet->GetTransform().SetPosition({0, 0, 5}); }},
      {"b", [&] { a->SetEnabled(false); }},
      {"a b", [&] { a->SetEnabled(true); }},
      {"a", [&] { b->ClearMesh(); }},
      {"a b", [&] { b->SetMesh({"Sphere", Bounds({0, 0, 0}, {1, 1, 1})}); }},
      {"b a", [&] { b->GetSceneObject().SetSiblingIndex(0); }},
      {"", [&] { fleet->SetActive(false); }},
      {"b a", [&] { fleet->SetActive(true); }},
      {"b a c", [&] { c = AddMesh("c", "Box", ""); }},
      {"b c", [&] { SceneObject::DestroyImmediate(&a->GetSceneObject()); }},
      {"b", [&] { SceneObject::DestroyImmediate(c); }},
  };
  for (const auto& [expected, change] : changes) {
    change();
    BuildDrawList(list, colors);
    EXPECT_EQ(MeshNames(list), expected);
  }
  // Only b is left at the end, and it has to show two earlier changes together: the Sphere mesh it
  // was given after its own was cleared, and the fleet's move to z = 5.
  ASSERT_FALSE(list.meshes.empty());
  EXPECT_EQ(list.meshes[0].mesh, BuiltInMesh::Sphere);
  EXPECT_NEAR(list.meshes[0].world.MultiplyPoint3x4({0, 0, 0}).z, 5.0f, 1e-5f) << "the parent's move reaches the child";
}

TEST_F(DrawListTest, NoCameraDrawsOnlySkyAndInterface) {
  AddMesh("box", "Box", "");
  SceneObject::Create("sea")->AddComponent<SceneWater>();
  DrawList list = BuildDrawList(colors);
  // The scene does hold a box and a sea, so the empty mesh list and the zero water cells come from
  // the missing camera and not from an empty scene.
  EXPECT_FALSE(list.hasCamera);
  EXPECT_TRUE(list.meshes.empty());
  EXPECT_EQ(list.water.cells, 0);
}

TEST_F(DrawListTest, UnknownMaterialsWarnOncePerNameAndSkyUsesItsMaterial) {
  AddCamera();
  AddMesh("a", "Box", "Rust");
  AddMesh("b", "Box", "Rust");
  AddMesh("c", "Box", "Moss");
  BuildDrawList(colors);
  BuildDrawList(colors);
  // Three renderers over two builds make six lookups of unknown names, but there are only two
  // names, Rust and Moss, and each warns once.
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);

  DrawListOptions options;
  // With no skybox named, the sky is the default from the options; once "Dusk" is named below, its
  // colour is taken from the same lookup as the meshes' colours.
  EXPECT_EQ(BuildDrawList(colors, options).sky, options.defaultSky);
  colors.Set("Dusk", {0.2f, 0.1f, 0.3f, 1.0f});
  RenderSettings::SetSkybox("Dusk");
  EXPECT_EQ(BuildDrawList(colors, options).sky, (Color{0.2f, 0.1f, 0.3f, 1.0f}));
}

TEST_F(DrawListTest, WaterGridCarriesTheWavesOfNow) {
  AddCamera();
  auto* water = SceneObject::Create("sea")->AddComponent<SceneWater>();
  water->GetTransform().SetPosition({100, 2, 0});
  water->surface = WaterSurface::GentleSea();
  // Lets the water's time run on before the list is built, so that the waves are compared at a
  // later moment than their start.
  Frames(20);
  DrawListOptions options;
  // Four cells over 8 units make steps of 2. Centred on (100, 2, 0), the grid runs from x = 96 to
  // 104 and from z = -4 to 4, which gives the two corners checked below.
  options.waterCells = 4;
  options.waterSize = 8.0f;
  DrawList list = BuildDrawList(colors, options);
  ASSERT_EQ(list.water.cells, 4);
  // The grid's corners, where the shader draws them, are where the ships' water is now.
  Vector3 rest{96, 2, -4};
  EXPECT_EQ(list.water.RestVertex(0, 0), rest);
  Vector3 expected = rest + water->Displacement(rest);
  EXPECT_NEAR(list.water.DisplacedVertex(0, 0).x, expected.x, 1e-4f);
  EXPECT_NEAR(list.water.DisplacedVertex(0, 0).y, expected.y, 1e-4f);
  // Without this, a sea that never moves would pass the comparisons above, as both sides would be
  // the rest position.
  EXPECT_NE(list.water.DisplacedVertex(0, 0).y, 2.0f);
  Vector3 last{104, 2, 4};
  EXPECT_NEAR(list.water.DisplacedVertex(4, 4).z, (last + water->Displacement(last)).z, 1e-4f);
  EXPECT_EQ(list.water.color, options.defaultWater);
}

class DrawListUiTest : public DrawListTest {
 protected:
  void SetUp() override {
    DrawListTest::SetUp();
    // The expected positions of the world-space canvases rest on this size: the screen's middle is
    // (400, 300), and the height of 600 sets how many pixels a world unit covers.
    Screen::SetResolution(800, 600);
    canvasObject = SceneObject::Create("canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    // With the constant pixel size mode, each canvas unit becomes exactly two pixels, so expected
    // rectangles are the widget's numbers doubled.
    canvas->scaleFactor = 2.0f;
    canvasObject->AddComponent<RectTransform>();
  }
  template <class T>
  T* Widget(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
    SceneObject* o = SceneObject::Create(name, &parent->GetTransform());
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors and the pivot at zero, position is the widget's lower left corner measured
    // from the parent's lower left corner, and size is its plain width and height. A widget at
    // (10, 20) of size (100, 10) on the fixture's canvas is therefore drawn at (20, 40) with size
    // (200, 20).
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return o->AddComponent<T>();
  }
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(DrawListUiTest, ImagesBecomeQuadsWithFillAndGroupAlpha) {
  auto* bar = Widget<Image>("bar", canvasObject, {10, 20}, {100, 10});
  bar->color = {1, 0, 0, 0.8f};
  bar->type = ImageType::Filled;
  bar->SetFillAmount(0.25f);
  bar->GetSceneObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Widget<Image>("off", canvasObject, {0, 0}, {5, 5})->SetEnabled(false);
  Widget<Image>("hidden", canvasObject, {0, 0}, {5, 5})->GetSceneObject().SetActive(false);

  DrawList list = BuildDrawList(colors);
  ASSERT_EQ(list.quads.size(), 1u);
  const UiQuad& q = list.quads[0];
  // The quad keeps the full rectangle even though the image is a quarter filled; the fill travels
  // beside it as an amount. LinearFillRect cuts the width from 200 to 50 later.
  EXPECT_EQ(q.rect, (Rect{20, 40, 200, 20}));
  // The image's own alpha of 0.8 is multiplied by the group's 0.5.
  EXPECT_FLOAT_EQ(q.color.a, 0.4f);
  EXPECT_TRUE(q.filled);
  EXPECT_FLOAT_EQ(q.fillAmount, 0.25f);
  EXPECT_EQ(LinearFillRect(q), (Rect{20, 40, 50, 20}));
}

TEST_F(DrawListUiTest, TextRunsScaleWithTheCanvasAndKeepDrawingOrder) {
  Widget<Image>("back", canvasObject, {0, 0}, {50, 50});
  auto* label = Widget<Text>("label", canvasObject, {5, 5}, {40, 10});
  label->text = "Salvo";
  label->fontSize = 12;
  label->alignment = TextAlignment::MiddleCenter;
  // This label has no text, so it must add neither a text run nor an interface element; the counts
  // below depend on that.
  Widget<Text>("blank", canvasObject, {0, 0}, {1, 1});

  SceneObject* overlay = SceneObject::Create("overlay");
  auto* top = overlay->AddComponent<Canvas>();
  top->sortOrder = 5;
  top->scaleMode = CanvasScaleMode::ConstantPixelSize;
  overlay->AddComponent<RectTransform>();
  Widget<Image>("front", overlay, {0, 0}, {10, 10});
  // The overlay's order 5 is above this 1, so its widget is drawn after everything on the
  // fixture's canvas.
  canvas->sortOrder = 1;

  DrawList list = BuildDrawList(colors);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "Salvo");
  EXPECT_EQ(list.texts[0].rect, (Rect{10, 10, 80, 20}));
  EXPECT_FLOAT_EQ(list.texts[0].pixelSize, 24.0f);
  EXPECT_EQ(list.texts[0].alignment, TextAlignment::MiddleCenter);
  // The elements are back, label and front, in drawing order. An element's index counts within the
  // list of its own kind, so front is the third element but the second quad.
  ASSERT_EQ(list.ui.size(), 3u);
  EXPECT_EQ(list.ui[0].kind, UiElement::Kind::Quad);
  EXPECT_EQ(list.ui[1].kind, UiElement::Kind::Text);
  EXPECT_EQ(list.quads[list.ui[2].index].canvasOrder, 5);
}

// An image's look, a text's outline and a ring's radii are canvas units: drawn at the
// canvas's scale (2 here), with the canvas groups' alpha on every colour.
TEST_F(DrawListUiTest, LooksOutlinesAndRingsAreScaledWithTheCanvas) {
  auto* panel = Widget<Image>("panel", canvasObject, {10, 20}, {100, 50});
  panel->look.cornerRadius = 8;
  panel->look.outlineWidth = 2;
  panel->look.outlineColor = {1, 1, 1, 1};
  panel->look.shadowOffset = {0, -3};
  panel->look.shadowSoftness = 4;
  panel->look.shadowColor = {0, 0, 0, 0.5f};
  panel->look.gradient = 0.8f;
  panel->GetSceneObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* label = Widget<Text>("label", canvasObject, {0, 0}, {40, 10});
  label->text = "Sunk!";
  label->font = fonts::kDisplay;
  label->outlineWidth = 1.5f;
  label->outlineColor = {0, 0, 0, 1};
  auto* zone = Widget<RingSegment>("zone", canvasObject, {100, 100}, {80, 60});
  // Unlike the outline width, the inner radius is a share of the outer one, not a length in canvas
  // units. The widget is 160 by 120 pixels, so the outer radius is 60 and the inner one 30.
  zone->innerRadius = 0.5f;
  zone->startDegrees = -30;
  zone->endDegrees = 30;
  zone->outlineWidth = 1;

  DrawList list = BuildDrawList(colors);
  ASSERT_EQ(list.quads.size(), 1u);
  const ImageLook& look = list.quads[0].look;
  EXPECT_FLOAT_EQ(look.cornerRadius, 16.0f);
  EXPECT_FLOAT_EQ(look.outlineWidth, 4.0f);
  EXPECT_EQ(look.shadowOffset, (Vector2{0, -6}));
  EXPECT_FLOAT_EQ(look.shadowSoftness, 8.0f);
  // The shadow's own alpha of 0.5 is halved again by the group.
  EXPECT_FLOAT_EQ(look.shadowColor.a, 0.25f);
  EXPECT_FLOAT_EQ(look.outlineColor.a, 0.5f);
  // The gradient is a strength and not a length, so the canvas scale leaves it alone.
  EXPECT_FLOAT_EQ(look.gradient, 0.8f);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].font, "display");
  EXPECT_FLOAT_EQ(list.texts[0].outlineWidth, 3.0f);
  ASSERT_EQ(list.rings.size(), 1u);
  const UiRing& ring = list.rings[0];
  // The middle of the widget is (100 + 40, 100 + 30) in canvas units, which doubles to (280, 260).
  EXPECT_EQ(ring.centre, (Vector2{280, 260}));
  EXPECT_FLOAT_EQ(ring.outerRadius, 60.0f);  // half the shorter side
  EXPECT_FLOAT_EQ(ring.innerRadius, 30.0f);
  EXPECT_FLOAT_EQ(ring.startDegrees, -30.0f);
  EXPECT_FLOAT_EQ(ring.outlineWidth, 2.0f);
  ASSERT_EQ(list.ui.size(), 3u);
  EXPECT_EQ(list.ui[2].kind, UiElement::Kind::Ring);
}

// A pressed button's widgets (on its object and below) shrink about the button's centre and
// darken; a disabled one's are tinted; a button's state reaches no widget outside it.
TEST_F(DrawListUiTest, ButtonsStatesScaleAndTintTheirWidgets) {
  auto* face = Widget<Image>("button", canvasObject, {0, 0}, {100, 40});
  face->look.cornerRadius = 10;
  auto* button = face->GetSceneObject().AddComponent<Button>();
  button->pressedScale = 0.9f;
  button->pressedTint = {0.8f, 0.8f, 0.8f, 1};
  auto* label = Widget<Text>("label", &face->GetSceneObject(), {60, 0}, {20, 20});
  label->text = "Buy";
  label->fontSize = 10;
  auto* beside = Widget<Image>("beside", canvasObject, {200, 0}, {10, 10});
  (void)beside;

  DrawList list = BuildDrawList(colors);
  EXPECT_EQ(list.quads[0].rect, (Rect{0, 0, 200, 80}));
  EXPECT_EQ(list.quads[0].color, Color::White());

  // Pressing must reach the button's image and the label below it, while the image beside it keeps
  // its place and colour. About the centre (100, 40), the left edge moves to 100 - 100 * 0.9 = 10
  // and the bottom edge to 40 - 40 * 0.9 = 4.
  button->PointerDown();
  BuildDrawList(list, colors);
  // The button's centre is (100, 40) on the screen.
  EXPECT_EQ(list.quads[0].rect, (Rect{10, 4, 180, 72}));
  // Lengths inside the look shrink with the button as well: 10 units, doubled by the canvas and
  // times 0.9, are 18 pixels.
  EXPECT_FLOAT_EQ(list.quads[0].look.cornerRadius, 18.0f);
  EXPECT_EQ(list.quads[0].color, (Color{0.8f, 0.8f, 0.8f, 1}));
  ASSERT_EQ(list.texts.size(), 1u);
  // The label starts at 60 units, which is 120 pixels. It shrinks towards the button's centre and
  // not its own, so its left edge moves from 120 to 118.
  EXPECT_FLOAT_EQ(list.texts[0].rect.x, 100.0f + (120.0f - 100.0f) * 0.9f);
  EXPECT_FLOAT_EQ(list.texts[0].pixelSize, 18.0f);
  EXPECT_EQ(list.quads[1].rect, (Rect{400, 0, 20, 20}));
  EXPECT_EQ(list.quads[1].color, Color::White());

  // The release comes before disabling, so the full size has to return and only the disabled tint
  // remains. Image and label are white themselves, which makes their drawn colour the tint itself.
  button->PointerUp();
  button->interactable = false;
  BuildDrawList(list, colors);
  EXPECT_EQ(list.quads[0].rect, (Rect{0, 0, 200, 80}));
  EXPECT_EQ(list.quads[0].color, button->disabledTint);
  EXPECT_EQ(list.texts[0].color, button->disabledTint);
}

// Widgets and canvases built frame after frame follow additions, flags and sort orders.
TEST_F(DrawListUiTest, InterfaceBuiltFrameAfterFrameFollowsTheCanvases) {
  SceneObject* overlay = SceneObject::Create("overlay");
  auto* top = overlay->AddComponent<Canvas>();
  top->scaleMode = CanvasScaleMode::ConstantPixelSize;
  overlay->AddComponent<RectTransform>();
  Widget<Image>("under", canvasObject, {0, 0}, {1, 1});
  Widget<Image>("over", overlay, {0, 0}, {3, 3});
  // Each image in this test has its own width, so the widths in drawing order tell which widgets
  // are drawn and where. Every element here is an image, which is why the index can be used on the
  // quads without looking at the kind.
  auto widths = [this](const DrawList& list) {
    std::string out;
    for (const UiElement& e : list.ui) out += std::to_string(static_cast<int>(list.quads[e.index].rect.width)) + ";";
    return out;
  };
  DrawList list;
  BuildDrawList(list, colors);
  EXPECT_EQ(widths(list), "2;3;");
  // Each step starts from the state the one before left. The fixture's canvas keeps sort order 3
  // from the first step on, so when the overlay is enabled again its width of 3 comes first.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"3;2;", [&] { canvas->sortOrder = 3; }},
      {"2;", [&] { top->SetEnabled(false); }},
      {"2;8;", [&] { Widget<Image>("added", canvasObject, {0, 0}, {4, 4}); }},
      {"3;2;8;", [&] { top->SetEnabled(true); }},
      {"2;8;", [&] { overlay->SetActive(false); }},
  };
  for (const auto& [expected, change] : changes) {
    change();
    BuildDrawList(list, colors);
    EXPECT_EQ(widths(list), expected);
  }
}

// A world-space canvas is drawn where the camera sees it, behind the screen's own widgets;
// one behind the camera is not drawn.
TEST_F(DrawListUiTest, WorldSpaceCanvasesAreProjectedThroughTheCameraBeforeTheScreensWidgets) {
  auto* eye = SceneObject::Create("eye")->AddComponent<Camera>();
  eye->isMain = true;
  Widget<Image>("hud", canvasObject, {0, 0}, {10, 10});
  auto worldCanvas = [](const char* name, Vector3 at) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    o->AddComponent<RectTransform>()->sizeDelta = {2, 1};
    SceneObject* fill = SceneObject::Create("fill", &o->GetTransform());
    // Stretching makes the bar as large as its canvas, 2 by 1 world units, so the projected size
    // of the bar can be checked against the canvas size.
    fill->AddComponent<RectTransform>()->Stretch();
    auto* image = fill->AddComponent<Image>();
    image->type = ImageType::Filled;
    image->SetFillAmount(0.5f);
    auto* label = fill->AddComponent<Text>();
    label->text = "3";
    label->fontSize = 1;
    return image;
  };
  // The near canvas is made before the far one, yet the far one must be drawn first so that the
  // near one covers it. Creation order alone would give the wrong result.
  worldCanvas("near", {0, 0, 10});
  worldCanvas("far", {0, 0, 20});
  worldCanvas("behind", {0, 0, -10});

  DrawList list = BuildDrawList(colors);
  ASSERT_EQ(list.quads.size(), 3u);
  // Two visible canvases give a bar and a label each, and the screen's own widget is the fifth;
  // the canvas behind the camera adds nothing.
  ASSERT_EQ(list.ui.size(), 5u);
  // One world unit at 10 units ahead, seen with a 60 degree view over 600 pixels.
  const float unit = 600.0f / (2.0f * 10.0f * std::tan(30.0f * 3.14159265f / 180.0f));
  // The far canvas's bar and label come first, at 0 and 1, then the near canvas's at 2 and 3.
  const UiQuad& farBar = list.quads[list.ui[0].index];
  const UiQuad& nearBar = list.quads[list.ui[2].index];
  EXPECT_NEAR(nearBar.rect.width, 2.0f * unit, 0.1f);
  EXPECT_NEAR(nearBar.rect.height, unit, 0.1f);
  EXPECT_NEAR(nearBar.rect.x + nearBar.rect.width / 2, 400.0f, 0.1f);
  EXPECT_NEAR(nearBar.rect.y + nearBar.rect.height / 2, 300.0f, 0.1f);
  // At twice the distance everything is half as large: 2 world units at 20 ahead cover as many
  // pixels as 1 unit at 10 ahead.
  EXPECT_NEAR(farBar.rect.width, unit, 0.1f);
  EXPECT_TRUE(nearBar.filled);
  EXPECT_FLOAT_EQ(nearBar.fillAmount, 0.5f);
  EXPECT_NEAR(list.texts[list.ui[3].index].pixelSize, unit, 0.1f);
  EXPECT_EQ(list.ui[4].kind, UiElement::Kind::Quad) << "the screen's widget comes last";
  EXPECT_EQ(list.quads[list.ui[4].index].rect, (Rect{0, 0, 20, 20}));
}

// One linear fill and the part of a 100 by 20 rectangle at the origin that should remain.
struct FillCase {
  FillMethod method;
  FillOrigin origin;
  float amount;
  Rect expected;
};

// The fill shrinks towards its origin, so the edge on that side stays put. A quarter from the
// right keeps x from 75 to 100, and a quarter from the top keeps y from 15 to 20, as y grows
// upwards.
TEST(FillGeometryTest, LinearFillsShortenFromTheirOrigin) {
  const FillCase cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.5f, {0, 0, 50, 20}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {75, 0, 25, 20}},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {0, 0, 100, 10}},
      {FillMethod::Vertical, FillOrigin::Top, 0.25f, {0, 15, 100, 5}},
  };
  for (const FillCase& c : cases) {
    UiQuad q;
    q.rect = {0, 0, 100, 20};
    q.filled = true;
    q.fillMethod = c.method;
    q.fillOrigin = c.origin;
    q.fillAmount = c.amount;
    EXPECT_EQ(LinearFillRect(q), c.expected);
    // What is left of a linear fill is still a rectangle, drawn as two triangles of three corners
    // each.
    EXPECT_EQ(FillTriangles(q).size(), 6u);
  }
}

// Adds up the area of a plain triangle list, three points at a time. The absolute value makes the
// winding irrelevant, but triangles that overlap are counted twice, so a fill that covers a spot
// twice shows as too large an area.
float Area(const std::vector<Vector2>& t) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    area += 0.5f * std::abs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y));
  }
  return area;
}

TEST(FillGeometryTest, RadialFillsCoverTheirShareAndEmptyFillsDrawNothing) {
  UiQuad q;
  q.rect = {0, 0, 100, 100};
  q.filled = true;
  for (FillMethod m : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
    q.fillMethod = m;
    // Radial90 turns about a corner, while the other two methods start from an edge, so each gets
    // an origin of the fitting kind.
    q.fillOrigin = m == FillMethod::Radial90 ? FillOrigin::BottomLeft : FillOrigin::Bottom;
    q.fillAmount = 0.5f;
    // The square measures 10000, and by symmetry half a sweep covers half of it with each of the
    // three methods.
    EXPECT_NEAR(Area(FillTriangles(q)), 5000.0f, 60.0f) << static_cast<int>(m);
    q.fillAmount = 1.0f;
    EXPECT_NEAR(Area(FillTriangles(q)), 10000.0f, 1.0f);
    q.fillAmount = 0.0f;
    // An empty fill must return no triangles at all, which an area of zero alone would not prove.
    EXPECT_TRUE(FillTriangles(q).empty());
  }
}

TEST_F(DrawListTest, MaterialLibraryReadsColoursAndReportsBadOnes) {
  AssetDatabase::SetContentRoot("/nonexistent-content-root");  // only the file below
  AssetDatabase::AddFile("materials/look.json", R"({"type": "MaterialLibrary", "materials": [
      {"name": "HullBlue", "color": [0.1, 0.3, 0.8, 1]},
      {"name": "Foam", "color": [0.9, 0.9, 1.0]},
      {"name": "Bad", "color": [1, 2, 0]},
      {"name": "Short", "color": [1, 0]},
      {"name": "Fog", "color": [0.9, 0.9, 0.95], "surface": "mist"},
      {"name": "Glass", "surface": "glass"}]})");
  auto libraries = AssetDatabase::LoadAll<MaterialLibrary>();
  ASSERT_EQ(libraries.size(), 1u);
  const MaterialLibrary& lib = *libraries[0];
  // Entries with a bad colour or surface stay in the library with a replacement value, so all six
  // are counted.
  ASSERT_EQ(lib.materials.size(), 6u);
  EXPECT_EQ(lib.Find("Fog")->surface, MaterialSurface::Mist);
  EXPECT_EQ(lib.Find("Foam")->surface, MaterialSurface::Flat);
  EXPECT_EQ(lib.Find("HullBlue")->color, (Color{0.1f, 0.3f, 0.8f, 1.0f}));
  // Three numbers are enough for a colour; the alpha is then 1.
  EXPECT_EQ(lib.Find("Foam")->color, (Color{0.9f, 0.9f, 1.0f, 1.0f}));
  // The 2 is outside the range of a colour component, so the whole colour becomes white instead of
  // being clamped.
  EXPECT_EQ(lib.Find("Bad")->color, Color::White());
  EXPECT_EQ(lib.Find("Nope"), nullptr);
  EXPECT_GE(AssetDatabase::Problems().Count(), 3u);  // two colours, one surface

  // The lookup is filled from the same added file, and must carry over both the colours and the
  // surfaces.
  MaterialColors fromContent = MaterialColors::FromContent();
  EXPECT_EQ(fromContent.Lookup("Foam"), (Color{0.9f, 0.9f, 1.0f, 1.0f}));
  EXPECT_EQ(fromContent.SurfaceOf("Fog"), MaterialSurface::Mist);
  EXPECT_EQ(fromContent.SurfaceOf("Foam"), MaterialSurface::Flat);
}

// A mesh carries its material's surface, and follows it when the material changes.
TEST_F(DrawListTest, MeshesCarryTheirMaterialsSurface) {
  AddCamera();
  colors.Set("Fog", {0.9f, 0.9f, 0.95f, 1.0f});
  colors.SetSurface("Fog", MaterialSurface::Mist);
  MeshRenderer* cover = AddMesh("cover", "Box", "Fog");
  AddMesh("hull", "Box", "Hull");
  DrawList list = BuildDrawList(colors);
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_EQ(list.meshes[0].surface, MaterialSurface::Mist);
  // No surface was set for "Hull", so it is drawn flat.
  EXPECT_EQ(list.meshes[1].surface, MaterialSurface::Flat);
  // Building into the same list again shows that the mist surface of the first build is not kept
  // for this renderer.
  cover->material = "Hull";
  BuildDrawList(list, colors);
  EXPECT_EQ(list.meshes[0].surface, MaterialSurface::Flat);
}

}  // namespace
