/*
 * Gathers one frame of the scene into a flat DrawList: sky, meshes, water and UI, with colours
 * looked up and UI sizes turned into pixels. BuildDrawList clears the list, then the Add functions
 * append to it, so their order is the order in the list. Each widget passes through a CanvasView,
 * which finds its screen rectangle, and a ButtonLook, which places and tints it. World-space
 * canvases go in before screen-space ones. Both use the same static list of roots, one after the
 * other.
 */
#include "engine/render/SceneDrawList.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ButtonLook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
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

namespace engine {

namespace {

// The unit mesh fitted into the renderer's local box, carried by the object's world frame:
// objectToWorld * Translate(centre) * Scale(size), written out (a scale per axis).
Matrix4x4 MeshMatrix(const MeshRenderer& renderer, const Transform::WorldFrame& objectToWorld) {
  Bounds box = renderer.Mesh().localBounds;
  Vector3 size = box.Size();
  // Only a box with no extent at all becomes a unit cube; a box flat on one axis keeps its zero
  // there.
  if (size.x == 0.0f && size.y == 0.0f && size.z == 0.0f) size = Vector3::One();
  const float scale[3] = {size.x, size.y, size.z};
  Matrix4x4 m;
  // Each world axis is stretched by the box's size along it: a size of (2, 1, 4) doubles the first
  // column, keeps the second and makes the third four times as long.
  for (int column = 0; column < 3; ++column) {
    const Vector3& axis = objectToWorld.axes[column];
    m(0, column) = axis.x * scale[column];
    m(1, column) = axis.y * scale[column];
    m(2, column) = axis.z * scale[column];
  }
  Vector3 centre = objectToWorld.Point(box.center);
  m(0, 3) = centre.x;
  m(1, 3) = centre.y;
  m(2, 3) = centre.z;
  return m;
}

const MeshRenderer::ColorMemo& MaterialOf(MaterialColors& colors, const MeshRenderer& r) {
  MeshRenderer::ColorMemo& memo = r.MaterialMemo();
  // Generations come from one count shared by all lookups, so a memo filled from a different
  // lookup cannot match by chance. The name is compared as well because `material` is a public
  // field that can change without touching the generation.
  if (memo.generation != colors.Generation() || memo.name != r.material) {
    memo.generation = colors.Generation();
    memo.name = r.material;
    memo.color = colors.Lookup(r.material);
    memo.surface = colors.SurfaceOf(r.material);
  }
  return memo;
}

void AddMeshes(DrawList& list, MaterialColors& colors, const std::vector<MeshRenderer*>& renderers) {
  for (const MeshRenderer* r : renderers) {
    if (!r->Enabled() || !r->HasMesh()) continue;
    MeshDraw draw;
    draw.mesh = r->BuiltInKind();
    draw.world = MeshMatrix(*r, r->GetTransform().LocalToWorld());
    // Fetched even when an instance colour is set, because the surface still comes from the
    // material. An unknown material therefore warns either way.
    const MeshRenderer::ColorMemo& material = MaterialOf(colors, *r);
    draw.color = r->HasInstanceColor() ? r->InstanceColor() : material.color;
    draw.surface = material.surface;
    draw.objectName = r->GetSceneObject().Name();
    list.meshes.push_back(draw);
  }
}

void AddWater(DrawList& list, const MaterialColors& colors, const DrawListOptions& options) {
  SceneWater* water = SceneWater::Current();
  if (!water || options.waterCells <= 0) return;
  list.water.cells = options.waterCells;
  list.water.size = options.waterSize;
  list.water.centre = water->GetTransform().Position();
  list.water.waves = WaterShaderWaves::Pack(water->surface, Time::GameTime());
  // LookupOr keeps a missing water material quiet and gives the default water colour, where Lookup
  // would warn and give grey.
  list.water.color = colors.LookupOr(options.waterMaterial, options.defaultWater);
}

// Where a canvas's widgets land on the screen: screen-space rectangles as laid out, or a
// world-space canvas's widgets projected through the main camera.
struct CanvasView {
  const Canvas* canvas = nullptr;
  const Camera* camera = nullptr;  // set for a world-space canvas

  // False when the widget is not in front of the camera.
  bool ScreenRectOf(const RectTransform& rt, Rect& out) const {
    if (!camera) {
      out = rt.ScreenRect();
      return true;
    }
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    bool first = true;
    for (const Vector3& corner : rt.WorldCorners()) {
      Vector3 p = camera->WorldToScreenPoint(corner);
      // One corner nearer than the near plane drops the whole widget, even if its other corners
      // could be seen; the rectangle is never clipped.
      if (p.z < camera->nearClipPlane) return false;
      x0 = first ? p.x : std::min(x0, p.x);
      x1 = first ? p.x : std::max(x1, p.x);
      y0 = first ? p.y : std::min(y0, p.y);
      y1 = first ? p.y : std::max(y1, p.y);
      first = false;
    }
    // The upright rectangle around all the corners, so a tilted widget is drawn as its bounding
    // box. Corners spanning x 100 to 180 and y 40 to 90 give {100, 40, 80, 50}.
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
  }
  // Pixels per canvas unit of a widget drawn in `screen`.
  float PixelsPerUnit(const RectTransform& rt, const Rect& screen) const {
    if (!camera) return canvas->ScaleFactor();
    float height = rt.GetRect().height;
    // Taken from the height alone: a widget 50 units high that covers 25 pixels gives 0.5. A
    // height of zero gives 0 instead of a division by zero.
    return height > 0.0f ? screen.height / height : 0.0f;
  }
};

// The canvas groups' share of a graphic's drawn alpha (Graphic::EffectiveColor's).
float GroupAlpha(const Graphic& graphic) { return CanvasGroup::EffectiveAlpha(graphic.GetSceneObject()); }

Color Faded(Color c, float groupAlpha) { return c.WithAlpha(c.a * groupAlpha); }

// An image's look in pixels, at `pixelsPerUnit` and the button's scale; its colours tinted.
ImageLook LookInPixels(const ImageLook& look, float pixelsPerUnit, const ButtonLook& button, float groupAlpha) {
  // The button's scale enters here for images, so the caller must pass pixelsPerUnit without it.
  const float s = pixelsPerUnit * button.scale;
  ImageLook out = look;
  out.cornerRadius = look.cornerRadius * s;
  out.outlineWidth = look.outlineWidth * s;
  out.shadowOffset = {look.shadowOffset.x * s, look.shadowOffset.y * s};
  out.shadowSoftness = look.shadowSoftness * s;
  out.outlineColor = button.Tint(Faded(look.outlineColor, groupAlpha));
  out.shadowColor = button.Tint(Faded(look.shadowColor, groupAlpha));
  return out;
}


void AddImage(DrawList& list, const Image& image, const CanvasView& view, const ButtonLook& button) {
  RectTransform* rt = image.GetRectTransform();
  UiQuad q;
  if (!rt || !view.ScreenRectOf(*rt, q.rect)) return;
  // Measured before Place changes the rectangle, so that the button's scale is not counted twice
  // on a world-space canvas. Unlike in AddText and AddRing, the scale is left out here because
  // LookInPixels multiplies it in.
  const float pixelsPerUnit = view.PixelsPerUnit(*rt, q.rect);
  q.rect = button.Place(q.rect);
  const float groupAlpha = GroupAlpha(image);
  q.color = button.Tint(Faded(image.color, groupAlpha));
  q.filled = image.type == ImageType::Filled;
  q.fillMethod = image.fillMethod;
  q.fillOrigin = image.fillOrigin;
  q.fillClockwise = image.fillClockwise;
  q.fillAmount = q.filled ? image.FillAmount() : 1.0f;
  q.look = LookInPixels(image.look, pixelsPerUnit, button, groupAlpha);
  q.canvasOrder = view.canvas->sortOrder;
  // The index is the size before the push: with three quads in the list the new one is number 3.
  // This entry must therefore be added before the quad itself. The `ui` list keeps the order
  // across quads, texts and rings, which their separate vectors would lose.
  list.ui.push_back({UiElement::Kind::Quad, static_cast<int>(list.quads.size())});
  list.quads.push_back(q);
}

void AddText(DrawList& list, const Text& text, const CanvasView& view, const ButtonLook& button) {
  RectTransform* rt = text.GetRectTransform();
  TextRun run;
  if (!rt || text.text.empty() || !view.ScreenRectOf(*rt, run.rect)) return;
  // Includes the button's scale, so that the letters and their outline grow with the rectangle.
  const float pixelsPerUnit = view.PixelsPerUnit(*rt, run.rect) * button.scale;
  run.rect = button.Place(run.rect);
  run.text = text.text;
  run.font = text.font;
  const float groupAlpha = GroupAlpha(text);
  run.color = button.Tint(Faded(text.color, groupAlpha));
  run.pixelSize = static_cast<float>(text.fontSize) * pixelsPerUnit;
  run.alignment = text.alignment;
  run.outlineWidth = text.outlineWidth * pixelsPerUnit;
  run.outlineColor = button.Tint(Faded(text.outlineColor, groupAlpha));
  run.canvasOrder = view.canvas->sortOrder;
  list.ui.push_back({UiElement::Kind::Text, static_cast<int>(list.texts.size())});
  list.texts.push_back(run);
}

void AddRing(DrawList& list, const RingSegment& segment, const CanvasView& view, const ButtonLook& button) {
  RectTransform* rt = segment.GetRectTransform();
  Rect rect;
  if (!rt || !view.ScreenRectOf(*rt, rect)) return;
  const float pixelsPerUnit = view.PixelsPerUnit(*rt, rect) * button.scale;
  rect = button.Place(rect);
  UiRing ring;
  ring.centre = rect.Center();
  // The ring fits the shorter side: a rectangle of 80 by 60 gives an outer radius of 30, and an
  // innerRadius of 0.5 then gives 15. Clamping that fraction keeps the hole from growing past the
  // outer edge.
  ring.outerRadius = 0.5f * std::min(rect.width, rect.height);
  ring.innerRadius = ring.outerRadius * std::clamp(segment.innerRadius, 0.0f, 1.0f);
  ring.startDegrees = segment.startDegrees;
  ring.endDegrees = segment.endDegrees;
  const float groupAlpha = GroupAlpha(segment);
  ring.color = button.Tint(Faded(segment.color, groupAlpha));
  ring.outlineWidth = segment.outlineWidth * pixelsPerUnit;
  ring.outlineColor = button.Tint(Faded(segment.outlineColor, groupAlpha));
  ring.canvasOrder = view.canvas->sortOrder;
  list.ui.push_back({UiElement::Kind::Ring, static_cast<int>(list.rings.size())});
  list.rings.push_back(ring);
}

// The state look of the widget's button (none without one, or when its rectangle is not in
// front of the camera).
ButtonLook LookOf(const Button* button, const CanvasView& view) {
  if (!button) return {};
  // Uses the rectangle of the button's own object, not of the widget being drawn, so all widgets
  // of one button get the same look.
  RectTransform* rt = button->GetSceneObject().GetComponent<RectTransform>();
  Rect rect;
  if (!rt || !view.ScreenRectOf(*rt, rect)) return {};
  return ButtonLook::Of(*button, rect);
}

void AddWidgets(DrawList& list, const SceneRenderables& scene, const SceneRenderables::RootCanvas& root,
                const CanvasView& view) {
  // A button's widgets come one after another (depth first): its look is found once.
  const Button* lookedAt = nullptr;
  ButtonLook button;
  for (std::size_t i = 0; i < root.widgetCount; ++i) {
    const SceneRenderables::Widget& w = scene.widgets[root.firstWidget + i];
    if (!w.component->Enabled()) continue;
    // Compares only with the last enabled widget. Widgets without a button share the empty look,
    // and a button met again after another one is simply worked out anew.
    if (w.button != lookedAt || i == 0) {
      lookedAt = w.button;
      button = LookOf(w.button, view);
    }
    // The casts below are unchecked and rely on `kind` naming the component's real type.
    switch (w.kind) {
      case SceneRenderables::Widget::Kind::Image: AddImage(list, *static_cast<const Image*>(w.component), view, button); break;
      case SceneRenderables::Widget::Kind::Text: AddText(list, *static_cast<const Text*>(w.component), view, button); break;
      case SceneRenderables::Widget::Kind::Ring: AddRing(list, *static_cast<const RingSegment*>(w.component), view, button); break;
    }
  }
}

using RootList = std::vector<const SceneRenderables::RootCanvas*>;

// The enabled root canvases of one kind (screen-space or world-space), in hierarchy order.
void RootCanvases(const SceneRenderables& scene, bool screenSpace, RootList& out) {
  out.clear();
  for (const SceneRenderables::RootCanvas& root : scene.canvases) {
    if (root.canvas->Enabled() && root.canvas->IsScreenSpace() == screenSpace) out.push_back(&root);
  }
}

// Shared by both canvas passes to keep its capacity between frames. A pass must finish with the
// list before the next one starts, since RootCanvases clears it. The pointers lead into the
// scene's canvases and mean nothing after the frame.
RootList& RootScratch() {
  static RootList roots;
  return roots;
}

// A stable insertion sort: a frame has a handful of root canvases, and std::stable_sort
// takes a heap buffer on every call.
template <class Less>
void StableSortInPlace(RootList& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    const SceneRenderables::RootCanvas* item = items[i];
    std::size_t j = i;
    // Stops at an equal item, which keeps ties in hierarchy order: sort orders 2, 0, 2, 1 become
    // 0, 1, 2, 2 with the first 2 still ahead. `less` must be strict, or equal canvases would
    // swap.
    for (; j > 0 && less(item->canvas, items[j - 1]->canvas); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}

// World-space canvases first, the farthest from the camera first, so nearer ones and the
// screen's own widgets cover them.
void AddWorldCanvases(DrawList& list, const Camera& camera, const SceneRenderables& scene) {
  RootList& roots = RootScratch();
  RootCanvases(scene, false, roots);
  const Vector3 eye = camera.GetTransform().Position();
  // Squared distances rank the same as plain ones and save the square root.
  auto distance = [&eye](const Canvas* c) { return (c->GetTransform().Position() - eye).SqrMagnitude(); };
  StableSortInPlace(roots, [&](const Canvas* a, const Canvas* b) { return distance(a) > distance(b); });
  for (const SceneRenderables::RootCanvas* root : roots) AddWidgets(list, scene, *root, CanvasView{root->canvas, &camera});
}

void AddCanvases(DrawList& list, const SceneRenderables& scene) {
  RootList& roots = RootScratch();
  RootCanvases(scene, true, roots);
  // Lower sort orders go in first, so that higher ones cover them.
  StableSortInPlace(roots, [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (const SceneRenderables::RootCanvas* root : roots) AddWidgets(list, scene, *root, CanvasView{root->canvas, nullptr});
}

Color SkyColor(MaterialColors& colors, const DrawListOptions& options) {
  const std::string& sky = RenderSettings::Skybox();
  if (sky.empty()) return options.defaultSky;
  if (colors.Has(sky)) return colors.LookupOr(sky, options.defaultSky);
  // Called only for its warning, logged once per name; the grey it returns is dropped in favour of
  // the default sky.
  colors.Lookup(sky);
  return options.defaultSky;
}

}  // namespace

DrawList BuildDrawList(MaterialColors& colors, const DrawListOptions& options) {
  DrawList list;
  BuildDrawList(list, colors, options);
  return list;
}

void BuildDrawList(DrawList& list, MaterialColors& colors, const DrawListOptions& options) {
  // Must come first: the Add functions only append, so a reused list would otherwise keep the
  // previous frame's draws.
  list.Clear();
  list.screenWidth = Screen::Width();
  list.screenHeight = Screen::Height();
  list.sky = SkyColor(colors, options);
  list.lightDirection = options.lightDirection;
  list.time = Time::GameTime();
  Camera* camera = Camera::Main();
  if (camera) {
    list.hasCamera = true;
    list.view = camera->WorldToCameraMatrix();
    list.projection = camera->ProjectionMatrix();
  }
  const SceneRenderables& scene = SceneRenderables::Current();
  // Without a main camera, meshes, water and world-space canvases are left out, while the sky and
  // the screen's own widgets still go in.
  if (camera) {
    AddMeshes(list, colors, scene.meshes);
    AddWater(list, colors, options);
    AddWorldCanvases(list, *camera, scene);
  }
  // Kept last so that screen widgets cover the world-space ones.
  AddCanvases(list, scene);
}

}  // namespace engine
