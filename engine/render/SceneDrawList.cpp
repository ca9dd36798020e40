#include "engine/render/SceneDrawList.h"

#include <algorithm>
#include <typeinfo>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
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

// The unit mesh fitted into the renderer's local box, carried by the object's world matrix:
// objectToWorld * Translate(centre) * Scale(size), written out (a multiply per column).
Matrix4x4 MeshMatrix(const MeshRenderer& renderer, const Matrix4x4& objectToWorld) {
  Bounds box = renderer.Mesh().localBounds;
  Vector3 size = box.Size();
  if (size.x == 0.0f && size.y == 0.0f && size.z == 0.0f) size = Vector3::One();
  Matrix4x4 m = objectToWorld;
  const float scale[3] = {size.x, size.y, size.z};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 4; ++row) m.m[column * 4 + row] *= scale[column];
  }
  Vector3 centre = objectToWorld.MultiplyPoint3x4(box.center);
  m.m[12] = centre.x;
  m.m[13] = centre.y;
  m.m[14] = centre.z;
  return m;
}

// One pass over the active objects, top down, carrying each object's world matrix from its
// parent's (the transforms' own world queries climb the parent chain on every call). Takes
// the meshes into the list and the root canvases aside, both in hierarchy order. The canvas
// list is scratch kept for its capacity (the engine runs on one thread, and a walk finishes
// before the next begins).
struct SceneWalk {
  DrawList& list;
  MaterialColors& colors;
  std::vector<Canvas*>& canvases;

  void Visit(SceneObject& object, const Matrix4x4& parentToWorld) {
    // Exact type checks: nothing derives from MeshRenderer or Canvas, and a type test is
    // far cheaper than a cast that searches the class graph of every component.
    bool hasMesh = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      Component* c = object.ComponentAt(i);
      const std::type_info& type = typeid(*c);
      if (type == typeid(MeshRenderer)) {
        hasMesh = true;
      } else if (type == typeid(Canvas)) {
        auto* canvas = static_cast<Canvas*>(c);
        if (canvas->Enabled() && Canvas::RootCanvasOf(object) == canvas) canvases.push_back(canvas);
      }
    }
    // Leaves without a mesh (most widgets, empty markers) need no matrix.
    if (!hasMesh && object.ChildCount() == 0) return;
    const Matrix4x4 objectToWorld = ChildToWorld(parentToWorld, object.GetTransform());
    for (std::size_t i = 0; hasMesh && i < object.ComponentCount(); ++i) {
      Component* c = object.ComponentAt(i);
      if (typeid(*c) == typeid(MeshRenderer)) AddMesh(*static_cast<MeshRenderer*>(c), objectToWorld);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      SceneObject* child = object.Child(i);
      if (child->ActiveSelf()) Visit(*child, objectToWorld);
    }
  }

  // The columns of q's rotation matrix (the images of the x, y and z axes), for a unit q:
  // one product per entry, where rotating each axis by q would take a full rotation.
  static void RotatedAxes(const Quaternion& q, Vector3 axes[3]) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    axes[0] = {1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
    axes[1] = {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
    axes[2] = {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
  }

  // parentToWorld * TRS(local pose), both affine: the child's scaled axes carried by the
  // parent's 3 x 3 part and its position by the whole (no general 4 x 4 products).
  static Matrix4x4 ChildToWorld(const Matrix4x4& parent, const Transform& t) {
    const Vector3 s = t.LocalScale();
    Vector3 axes[3];
    RotatedAxes(t.LocalRotation(), axes);
    axes[0] = axes[0] * s.x;
    axes[1] = axes[1] * s.y;
    axes[2] = axes[2] * s.z;
    Matrix4x4 m;
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) m(r, c) = parent(r, 0) * axes[c].x + parent(r, 1) * axes[c].y + parent(r, 2) * axes[c].z;
    }
    const Vector3 p = parent.MultiplyPoint3x4(t.LocalPosition());
    m(0, 3) = p.x;
    m(1, 3) = p.y;
    m(2, 3) = p.z;
    return m;
  }

  Color MaterialColor(const MeshRenderer& r) {
    MeshRenderer::ColorMemo& memo = r.MaterialMemo();
    if (memo.generation != colors.Generation() || memo.name != r.material) {
      memo.generation = colors.Generation();
      memo.name = r.material;
      memo.color = colors.Lookup(r.material);
    }
    return memo.color;
  }

  void AddMesh(const MeshRenderer& r, const Matrix4x4& objectToWorld) {
    if (!r.Enabled() || !r.HasMesh() || !list.hasCamera) return;
    MeshDraw draw;
    draw.mesh = r.BuiltInKind();
    draw.world = MeshMatrix(r, objectToWorld);
    draw.color = r.HasInstanceColor() ? r.InstanceColor() : MaterialColor(r);
    draw.objectName = r.GetSceneObject().Name();
    list.meshes.push_back(draw);
  }
};

std::vector<Canvas*>& CanvasScratch() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

std::vector<Canvas*>& WalkScene(DrawList& list, MaterialColors& colors) {
  std::vector<Canvas*>& canvases = CanvasScratch();
  canvases.clear();
  SceneWalk walk{list, colors, canvases};
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      SceneObject* root = scene->Root(i);
      if (root->ActiveSelf()) walk.Visit(*root, Matrix4x4{});
    }
  }
  return canvases;
}

void AddWater(DrawList& list, const MaterialColors& colors, const DrawListOptions& options) {
  SceneWater* water = SceneWater::Current();
  if (!water || options.waterCells <= 0) return;
  list.water.cells = options.waterCells;
  list.water.size = options.waterSize;
  list.water.centre = water->GetTransform().Position();
  list.water.waves = WaterShaderWaves::Pack(water->surface, Time::GameTime());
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
  list.texts.push_back(run);
}

void AddWidgets(DrawList& list, SceneObject& object, const CanvasView& view) {
  if (!object.ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    if (!c->Enabled()) continue;
    // Exact types, as in the scene walk: nothing derives from Image or Text.
    const std::type_info& type = typeid(*c);
    if (type == typeid(Image)) {
      AddImage(list, *static_cast<Image*>(c), view);
    } else if (type == typeid(Text)) {
      AddText(list, *static_cast<Text*>(c), view);
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) AddWidgets(list, *object.Child(i), view);
}

// The walk's root canvases of one kind (screen-space or world-space), in hierarchy order.
void RootCanvases(const std::vector<Canvas*>& all, bool screenSpace, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : all) {
    if (c->IsScreenSpace() == screenSpace) out.push_back(c);
  }
}

std::vector<Canvas*>& RootScratch() {
  static std::vector<Canvas*> roots;
  return roots;
}

// A stable insertion sort: a frame has a handful of root canvases, and std::stable_sort
// takes a heap buffer on every call.
template <class Less>
void StableSortInPlace(std::vector<Canvas*>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    Canvas* item = items[i];
    std::size_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}

// World-space canvases first, the farthest from the camera first, so nearer ones and the
// screen's own widgets cover them.
void AddWorldCanvases(DrawList& list, const Camera& camera, const std::vector<Canvas*>& canvases) {
  std::vector<Canvas*>& roots = RootScratch();
  RootCanvases(canvases, false, roots);
  const Vector3 eye = camera.GetTransform().Position();
  auto distance = [&eye](const Canvas* c) { return (c->GetTransform().Position() - eye).SqrMagnitude(); };
  StableSortInPlace(roots, [&](Canvas* a, Canvas* b) { return distance(a) > distance(b); });
  for (Canvas* c : roots) AddWidgets(list, c->GetSceneObject(), CanvasView{c, &camera});
}

void AddCanvases(DrawList& list, const std::vector<Canvas*>& canvases) {
  std::vector<Canvas*>& roots = RootScratch();
  RootCanvases(canvases, true, roots);
  StableSortInPlace(roots, [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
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
  BuildDrawList(list, colors, options);
  return list;
}

void BuildDrawList(DrawList& list, MaterialColors& colors, const DrawListOptions& options) {
  list.Clear();
  list.screenWidth = Screen::Width();
  list.screenHeight = Screen::Height();
  list.sky = SkyColor(colors, options);
  list.lightDirection = options.lightDirection;
  Camera* camera = Camera::Main();
  if (camera) {
    list.hasCamera = true;
    list.view = camera->WorldToCameraMatrix();
    list.projection = camera->ProjectionMatrix();
  }
  const std::vector<Canvas*>& canvases = WalkScene(list, colors);
  if (camera) {
    AddWater(list, colors, options);
    AddWorldCanvases(list, *camera, canvases);
  }
  AddCanvases(list, canvases);
}

}  // namespace engine
