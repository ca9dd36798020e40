#include "engine/render/SceneDrawList.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/water/SceneWater.h"

namespace engine {

namespace {

Matrix4x4 MeshMatrix(const MeshRenderer& renderer) {
  const Transform& t = renderer.GetTransform();
  Bounds box = renderer.Mesh().localBounds;
  Vector3 size = box.Size();
  if (size.x == 0.0f && size.y == 0.0f && size.z == 0.0f) size = Vector3::One();
  return Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale()) * Matrix4x4::Translate(box.center) *
         Matrix4x4::Scale(size);
}

void AddMeshes(DrawList& list, MaterialColors& colors) {
  for (MeshRenderer* r : FindComponents<MeshRenderer>()) {
    if (!r->Enabled() || !r->HasMesh()) continue;
    MeshDraw draw;
    draw.mesh = BuiltInMeshNamed(r->Mesh().name);
    draw.world = MeshMatrix(*r);
    draw.color = colors.Lookup(r->material);
    draw.objectName = r->GetSceneObject().Name();
    list.meshes.push_back(std::move(draw));
  }
}

void AddWater(DrawList& list, const MaterialColors& colors, const DrawListOptions& options) {
  SceneWater* water = SceneWater::Current();
  if (!water || options.waterCells <= 0) return;
  Vector3 centre = water->GetTransform().Position();
  int n = options.waterCells;
  float step = options.waterSize / static_cast<float>(n);
  list.water.cells = n;
  list.water.color = colors.LookupOr(options.waterMaterial, options.defaultWater);
  list.water.vertices.reserve(static_cast<std::size_t>((n + 1) * (n + 1)));
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) {
      Vector3 rest{centre.x - options.waterSize * 0.5f + step * static_cast<float>(x), centre.y,
                   centre.z - options.waterSize * 0.5f + step * static_cast<float>(z)};
      list.water.vertices.push_back(rest + water->Displacement(rest));
    }
  }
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
      if (p.z < camera->nearClipPlane) return false;
      x0 = first ? p.x : std::min(x0, p.x);
      x1 = first ? p.x : std::max(x1, p.x);
      y0 = first ? p.y : std::min(y0, p.y);
      y1 = first ? p.y : std::max(y1, p.y);
      first = false;
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
  }
  // Pixels per canvas unit of a widget drawn in `screen`.
  float PixelsPerUnit(const RectTransform& rt, const Rect& screen) const {
    if (!camera) return canvas->ScaleFactor();
    float height = rt.GetRect().height;
    return height > 0.0f ? screen.height / height : 0.0f;
  }
};

void AddImage(DrawList& list, const Image& image, const CanvasView& view) {
  RectTransform* rt = image.GetRectTransform();
  UiQuad q;
  if (!rt || !view.ScreenRectOf(*rt, q.rect)) return;
  q.color = image.EffectiveColor();
  q.filled = image.type == ImageType::Filled;
  q.fillMethod = image.fillMethod;
  q.fillOrigin = image.fillOrigin;
  q.fillClockwise = image.fillClockwise;
  q.fillAmount = q.filled ? image.FillAmount() : 1.0f;
  q.canvasOrder = view.canvas->sortOrder;
  list.ui.push_back({UiElement::Kind::Quad, static_cast<int>(list.quads.size())});
  list.quads.push_back(q);
}

void AddText(DrawList& list, const Text& text, const CanvasView& view) {
  RectTransform* rt = text.GetRectTransform();
  TextRun run;
  if (!rt || text.text.empty() || !view.ScreenRectOf(*rt, run.rect)) return;
  run.text = text.text;
  run.color = text.EffectiveColor();
  run.pixelSize = static_cast<float>(text.fontSize) * view.PixelsPerUnit(*rt, run.rect);
  run.alignment = text.alignment;
  run.canvasOrder = view.canvas->sortOrder;
  list.ui.push_back({UiElement::Kind::Text, static_cast<int>(list.texts.size())});
  list.texts.push_back(std::move(run));
}

void AddWidgets(DrawList& list, SceneObject& object, const CanvasView& view) {
  if (!object.ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    if (!c->Enabled()) continue;
    if (auto* image = dynamic_cast<Image*>(c)) {
      AddImage(list, *image, view);
    } else if (auto* text = dynamic_cast<Text*>(c)) {
      AddText(list, *text, view);
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) AddWidgets(list, *object.Child(i), view);
}

std::vector<Canvas*> RootCanvases(bool screenSpace) {
  std::vector<Canvas*> roots;
  for (Canvas* c : FindComponents<Canvas>()) {
    if (c->Enabled() && c->IsScreenSpace() == screenSpace && Canvas::RootCanvasOf(c->GetSceneObject()) == c) roots.push_back(c);
  }
  return roots;
}

// World-space canvases first, the farthest from the camera first, so nearer ones and the
// screen's own widgets cover them.
void AddWorldCanvases(DrawList& list, const Camera& camera) {
  std::vector<Canvas*> roots = RootCanvases(false);
  const Vector3 eye = camera.GetTransform().Position();
  auto distance = [&eye](const Canvas* c) { return (c->GetTransform().Position() - eye).SqrMagnitude(); };
  std::stable_sort(roots.begin(), roots.end(), [&](Canvas* a, Canvas* b) { return distance(a) > distance(b); });
  for (Canvas* c : roots) AddWidgets(list, c->GetSceneObject(), CanvasView{c, &camera});
}

void AddCanvases(DrawList& list) {
  std::vector<Canvas*> roots = RootCanvases(true);
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : roots) AddWidgets(list, c->GetSceneObject(), CanvasView{c, nullptr});
}

Color SkyColor(MaterialColors& colors, const DrawListOptions& options) {
  const std::string& sky = RenderSettings::Skybox();
  if (sky.empty()) return options.defaultSky;
  if (colors.Has(sky)) return colors.LookupOr(sky, options.defaultSky);
  colors.Lookup(sky);
  return options.defaultSky;
}

}  // namespace

DrawList BuildDrawList(MaterialColors& colors, const DrawListOptions& options) {
  DrawList list;
  list.screenWidth = Screen::Width();
  list.screenHeight = Screen::Height();
  list.sky = SkyColor(colors, options);
  list.lightDirection = options.lightDirection;
  if (Camera* camera = Camera::Main()) {
    list.hasCamera = true;
    list.view = camera->WorldToCameraMatrix();
    list.projection = camera->ProjectionMatrix();
    AddMeshes(list, colors);
    AddWater(list, colors, options);
    AddWorldCanvases(list, *camera);
  }
  AddCanvases(list);
  return list;
}

}  // namespace engine
