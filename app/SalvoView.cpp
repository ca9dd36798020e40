// salvo_view: opens a window on a demo scene made in code (coloured boxes, a sphere and a
// cylinder on a water grid under a camera, a mist-covered box, a canvas with a rounded,
// outlined and shadowed panel, the title "Salvo" in the display font with an outline, a row
// of icons, a pressed and a disabled button, a rounded bar, a radial fill and a wheel of
// ring segments) to check the renderer by eye.
//   salvo_view [--frames N] [--screenshot out.png] [--font path.ttf]
// With --frames it quits after N frames; with --screenshot it writes the last frame's back
// buffer as a PNG first.

#include <cstdlib>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/window/RunWindowed.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RingSegment.h"
#include "engine/ui/Text.h"
#include "engine/water/SceneWater.h"

using namespace engine;

namespace {

struct ViewOptions {
  int frames = 0;  // 0: until the window closes
  // Empty for no picture. It is taken on the last counted frame, so it has an effect only together
  // with --frames.
  std::string screenshot;
  std::string font;
};

// Arguments are taken in pairs. An unknown key is skipped along with its value, and a last key
// without a value is ignored. atoi gives 0 for text that is no number, which then means running
// until the window closes.
ViewOptions ParseOptions(int argc, char** argv) {
  ViewOptions o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    if (key == "--frames") o.frames = std::atoi(argv[i + 1]);
    else if (key == "--screenshot") o.screenshot = argv[i + 1];
    else if (key == "--font") o.font = argv[i + 1];
  }
  return o;
}

// The mesh and the material are given by name, and the bounds are centred on the object.
// `position` is therefore the middle of the shape: the Flagship, 0.8 high at y 0.4, has its
// underside at y 0.
void AddShape(const char* name, const char* mesh, const char* material, Vector3 position, Vector3 size, float yaw) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetPosition(position);
  o->GetTransform().SetEulerAngles({0, yaw, 0});
  auto* r = o->AddComponent<MeshRenderer>();
  r->SetMesh({mesh, Bounds({0, 0, 0}, size)});
  r->material = material;
}

RectTransform* AddWidget(SceneObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
  SceneObject* o = SceneObject::Create(name, &parent->GetTransform());
  auto* rt = o->AddComponent<RectTransform>();
  // With both anchors on one point the widget does not stretch with its parent, so sizeDelta is
  // simply its size. The rect is returned so that the caller can put a graphic on its object.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

void BuildDemoScene() {
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->GetTransform().SetPosition({0, 9, -16});
  cameraObject->GetTransform().LookAt({0, 0, 2});
  cameraObject->AddComponent<Camera>()->isMain = true;

  auto* water = SceneObject::Create("Sea")->AddComponent<SceneWater>();
  water->surface = WaterSurface::GentleSea();

  AddShape("Flagship", "Box", "HullBlue", {-3, 0.4f, 0}, {1.2f, 0.8f, 5}, 10);
  AddShape("Frigate", "Box", "HullRed", {2.5f, 0.3f, 3}, {1, 0.6f, 3.5f}, -25);
  AddShape("Buoy", "Sphere", "Buoy", {0.5f, 0.3f, -3}, {1, 1, 1}, 0);
  AddShape("Tower", "Cylinder", "Stone", {5, 1.5f, -1}, {1, 3, 1}, 0);
  // DemoColors sets no colour for this material name, so the box shows what the renderer does with
  // a name it may not know.
  AddShape("Mystery", "Box", "NoSuchMaterial", {-6, 0.5f, 5}, {1, 1, 1}, 45);
  // Centres at x -1.05, 0 and 1.05 with boxes 1 wide leave gaps of 0.05, narrow enough to judge
  // how the mist of neighbours meets.
  for (int i = 0; i < 3; ++i) AddShape("Cover", "Box", "Fog", {-1.05f + 1.05f * i, 0.3f, 6}, {1, 0.3f, 1}, 0);

  SceneObject* canvasObject = SceneObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  // Twice the 540 by 960 window that main opens and of the same shape, so the layout scales alike
  // both ways. The widget sizes below are in these units.
  canvas->referenceResolution = {1080, 1920};
  canvasObject->AddComponent<RectTransform>();

  // One look shared by the panel and both buttons; set it up fully before the first assignment
  // below.
  ImageLook raised;
  raised.cornerRadius = 36;
  raised.outlineWidth = 6;
  raised.outlineColor = {1, 1, 1, 0.9f};
  raised.shadowOffset = {0, -14};
  raised.shadowSoftness = 18;
  raised.shadowColor = {0, 0, 0, 0.45f};
  raised.gradient = 0.7f;

  // Anchored to the middle of the top edge, so the negative y moves it down into the screen. The
  // buttons, bar and dial hang from the bottom edge and use positive y.
  RectTransform* panel = AddWidget(canvasObject, "Panel", {0.5f, 1}, {0, -160}, {900, 240});
  auto* panelImage = panel->GetSceneObject().AddComponent<Image>();
  panelImage->color = {0.1f, 0.25f, 0.5f, 1};
  panelImage->look = raised;
  panel->GetSceneObject().AddComponent<CanvasGroup>()->alpha = 0.9f;
  RectTransform* title = AddWidget(&panel->GetSceneObject(), "Title", {0.5f, 0.5f}, {0, 30}, {900, 160});
  auto* text = title->GetSceneObject().AddComponent<Text>();
  text->text = "Salvo";
  text->font = fonts::kDisplay;
  text->fontSize = 140;
  text->outlineWidth = 6;
  text->outlineColor = {0.02f, 0.05f, 0.15f, 1};
  text->alignment = TextAlignment::MiddleCenter;
  RectTransform* icons = AddWidget(&panel->GetSceneObject(), "Icons", {0.5f, 0.5f}, {0, -70}, {900, 80});
  auto* iconText = icons->GetSceneObject().AddComponent<Text>();
  // Private-use code points for the icons stand in one string with plain letters and an accented
  // one, so a single text has to draw both sorts of glyph.
  iconText->text = "\uf0a6 \uf005 \uf1e2 \uf25a x3 Caf\u00e9";
  iconText->font = fonts::kIcons;
  iconText->fontSize = 64;
  iconText->color = {1.0f, 0.85f, 0.2f, 1};
  iconText->outlineWidth = 4;
  iconText->alignment = TextAlignment::MiddleCenter;

  const char* labels[2] = {"Pressed", "Disabled"};
  for (int i = 0; i < 2; ++i) {
    // The centres are at x -250 and 250; at 420 wide, the buttons end 40 from the middle on each
    // side.
    RectTransform* rt = AddWidget(canvasObject, labels[i], {0.5f, 0}, {-250.0f + 500.0f * i, 420}, {420, 150});
    auto* image = rt->GetSceneObject().AddComponent<Image>();
    image->color = {0.2f, 0.7f, 0.3f, 1};
    image->look = raised;
    auto* button = rt->GetSceneObject().AddComponent<Button>();
    // No release follows, so this button stays in its pressed look for the whole run.
    if (i == 0) button->PointerDown();
    if (i == 1) button->interactable = false;
    RectTransform* label = AddWidget(&rt->GetSceneObject(), "Label", {0.5f, 0.5f}, {0, 0}, {420, 150});
    auto* labelText = label->GetSceneObject().AddComponent<Text>();
    labelText->text = labels[i];
    labelText->font = fonts::kDisplay;
    labelText->fontSize = 80;
    labelText->alignment = TextAlignment::MiddleCenter;
  }

  RectTransform* bar = AddWidget(canvasObject, "Bar", {0.5f, 0}, {-150, 160}, {600, 70});
  auto* fill = bar->GetSceneObject().AddComponent<Image>();
  fill->color = {0.95f, 0.75f, 0.1f, 1};
  fill->type = ImageType::Filled;
  fill->SetFillAmount(0.6f);
  // Half of the height of 70, which makes the ends of the bar half circles.
  fill->look.cornerRadius = 35;
  fill->look.outlineWidth = 5;
  fill->look.outlineColor = {0.4f, 0.2f, 0.0f, 1};

  // A square of 160 with a corner radius of 80 is a full circle, and 0.7 of it is a sweep of 252
  // degrees. The bar ends at x 150 and the dial begins at 270, so they do not touch.
  RectTransform* dial = AddWidget(canvasObject, "Dial", {0.5f, 0}, {350, 160}, {160, 160});
  auto* radial = dial->GetSceneObject().AddComponent<Image>();
  radial->color = {0.2f, 0.85f, 0.4f, 1};
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->fillOrigin = FillOrigin::Top;
  radial->SetFillAmount(0.7f);
  radial->look.cornerRadius = 80;

  const Color zones[5] = {{0.9f, 0.3f, 0.3f, 1}, {0.95f, 0.7f, 0.2f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.95f, 0.7f, 0.2f, 1}, {0.9f, 0.3f, 0.3f, 1}};
  // All five segments share one rect and differ only in angle and colour. Each takes 36 degrees
  // and begins where the one before ended: the first from -90 to -54, the last from 54 to 90, a
  // half ring together.
  for (int i = 0; i < 5; ++i) {
    RectTransform* rt = AddWidget(canvasObject, "Zone", {0.5f, 0.5f}, {0, -120}, {900, 900});
    auto* zone = rt->GetSceneObject().AddComponent<RingSegment>();
    zone->innerRadius = 0.55f;
    zone->startDegrees = -90.0f + 36.0f * i;
    zone->endDegrees = zone->startDegrees + 36.0f;
    zone->color = zones[i];
    zone->outlineWidth = 6;
    zone->outlineColor = {1, 1, 1, 1};
  }
}

// Begins with the content's colours and adds those of the demo. The names must match the material
// names given to AddShape in BuildDemoScene.
MaterialColors DemoColors() {
  MaterialColors colors = MaterialColors::FromContent();
  colors.Set("HullBlue", {0.1f, 0.3f, 0.8f, 1});
  colors.Set("HullRed", {0.8f, 0.2f, 0.15f, 1});
  colors.Set("Buoy", {1.0f, 0.55f, 0.0f, 1});
  colors.Set("Stone", {0.85f, 0.82f, 0.75f, 1});
  colors.Set("Fog", {0.86f, 0.9f, 0.94f, 1});
  colors.SetSurface("Fog", MaterialSurface::Mist);
  return colors;
}

}  // namespace

// Returns 1 when the window or the renderer cannot start. The window opens first because the
// renderer needs its GL context. The renderer is declared after the window, so it is destroyed
// before it, while that context still exists.
int main(int argc, char** argv) {
  ViewOptions options = ParseOptions(argc, argv);
  Window window;
  WindowSettings settings;
  settings.title = "Salvo view";
  settings.width = 540;
  settings.height = 960;
  if (!window.Open(settings)) return 1;

  GlRendererSettings renderSettings;
  if (!options.font.empty()) renderSettings.fontPath = options.font;
  GlRenderer renderer;
  if (!renderer.Initialize(renderSettings, DemoColors())) return 1;
  renderer.Attach();
  BuildDemoScene();

  int frame = 0;
  // The callback holds references to locals of main, which is fine because they outlive
  // RunWindowed.
  RunWindowed(window, [&] {
    ++frame;
    if (options.frames > 0 && frame >= options.frames) {
      // Taken before Quit, and in framebuffer pixels: on a high-density display these can be more
      // than the 540 by 960 asked for.
      if (!options.screenshot.empty()) GlRenderer::SaveScreenshot(options.screenshot, window.FramebufferWidth(), window.FramebufferHeight());
      Application::Quit();
    }
  });
  renderer.Detach();
  return 0;
}
