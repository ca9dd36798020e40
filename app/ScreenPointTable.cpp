/*
 * Works out where on the screen a touch would reach a given cell or ship, and which widget or cell
 * lies under a given point. Current brings the one shared table up to date: the widgets are
 * gathered at once, while the cells wait for CheckCells, which the first cell or ship question
 * runs. CheckCells compares the cameras, the cells' colliders and the button rects with those of
 * the last time, and throws the kept points away only if something differs. For cells, the table
 * repeats the touch ray's choice over its own list of boxes, with a screen rectangle around each
 * to skip most ray tests. Ships are asked through a real raycast.
 */
#include "app/ScreenPointTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ScreenPoints.h"
#include "engine/camera/Camera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/input/TouchRaycast.h"
#include "game/field/CellNode.h"
#include "game/records/GameSettings.h"
#include "game/ships/ShipController.h"

namespace salvo {

namespace {

// Starts with the object itself and climbs to the root, so a label inside a button counts as part
// of it.
bool UnderButton(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o; o = o->Parent()) {
    if (o->GetComponent<engine::Button>()) return true;
  }
  return false;
}

engine::LayerMask CellLayers() {
  // Without settings the mask is 0, ForEachPickable visits nothing, and no cell can be picked.
  const GameSettings* settings = GameSettings::Instance();
  return settings ? settings->CellMask() : 0;
}

// The colliders a ray cast on `mask` considers, in the order it considers them.
template <class Visit>
void ForEachPickable(engine::LayerMask mask, Visit&& visit) {
  if (mask == 0) return;
  for (const engine::Ref<engine::Collider>& entry : engine::ColliderRegistry::Entries()) {
    engine::Collider* c = entry.Get();
    // The null test has to come first, as the entry's collider may be gone.
    if (!c || !c->IsActiveAndEnabled() || (mask & engine::Layers::MaskOf(c->Layer())) == 0) continue;
    if (c->HasShape()) visit(*c);
  }
}

}  // namespace

ScreenPointTable& ScreenPointTable::Current() {
  static ScreenPointTable table;
  // A static local, so the hook is added on the first call only. A reset replaces the table with
  // an empty one, which drops the kept cells, cameras and boxes of the old scene.
  static const engine::EventToken onReset = engine::EngineRuntime::ResetHooks().Add([] { table = ScreenPointTable(); });
  (void)onReset;
  table.Refresh();
  return table;
}

// Clearing the flag makes the next cell question compare everything again; the points kept so far
// survive until that comparison finds a difference.
void ScreenPointTable::Refresh() {
  GatherTargets();
  cellsChecked = false;
}

// Does its work at most once per Refresh, however many cells are asked about.
void ScreenPointTable::CheckCells() {
  if (cellsChecked) return;
  cellsChecked = true;
  const CameraKey key = KeyNow();
  const bool cameraMoved = key != camera;
  camera = key;
  mainCamera = key.main;
  rayCamera = key.rays;
  const bool boxesMoved = GatherPickBoxes();
  // The screen rectangles depend on both the boxes and the ray camera, so a change of either makes
  // them stale.
  if (boxesMoved || cameraMoved) ProjectPickBoxes();
  // The button rects matter too: a button that moves can cover a cell or uncover it, although
  // neither camera nor cells have changed.
  if (boxesMoved || cameraMoved || buttonRects != keptButtonRects) {
    cells.clear();
    keptButtonRects = buttonRects;
  }
}

const std::vector<engine::Ref<engine::Graphic>>& ScreenPointTable::Graphics() const {
  return engine::UIEventSystem::Graphics();
}

const std::vector<engine::Ref<engine::Button>>& ScreenPointTable::Buttons() {
  // The list is built again only when the hierarchy's change count has moved. The flag is needed
  // besides, because before the first walk the count alone could match by chance.
  if (buttonsKept && buttonsCount == engine::SceneObject::HierarchyChangeCount()) return buttons;
  buttons.clear();
  std::vector<engine::Button*> onObject;
  engine::ForEachLoadedObject([this, &onObject](engine::SceneObject& o) {
    // Emptied for each object so that only its own buttons are added below.
    onObject.clear();
    o.GetComponents(onObject);
    for (engine::Button* button : onObject) buttons.emplace_back(button);
  });
  buttonsCount = engine::SceneObject::HierarchyChangeCount();
  buttonsKept = true;
  return buttons;
}

// Keeps the order of the event system's graphics, which TopWidget uses to decide ties. A button
// with an image and a label can put two rects into buttonRects, one for each graphic that takes
// hits.
void ScreenPointTable::GatherTargets() {
  targets.clear();
  buttonRects.clear();
  for (const engine::Ref<engine::Graphic>& ref : engine::UIEventSystem::Graphics()) {
    engine::Graphic* graphic = ref.Get();
    TouchTarget target;
    if (!graphic || !engine::UIEventSystem::TakesHits(*graphic, target.rect, target.sortOrder)) continue;
    target.graphic = graphic;
    target.onButton = UnderButton(graphic->GetSceneObject());
    if (target.onButton) buttonRects.push_back(target.rect);
    targets.push_back(target);
  }
}

// Collects the camera values that the kept points and rectangles depend on, so that comparing two
// keys tells whether they still hold. A value that starts to affect projection must be added here,
// or stale points would be used. A missing camera leaves its fields at their defaults.
ScreenPointTable::CameraKey ScreenPointTable::KeyNow() {
  CameraKey key;
  key.main = engine::Camera::Main();
  key.rays = TouchRaycast::Cam();
  key.screenWidth = engine::Screen::Width();
  key.screenHeight = engine::Screen::Height();
  if (key.main) {
    const engine::Transform& t = key.main->GetTransform();
    key.position = t.Position();
    key.rotation = t.Rotation();
    const engine::Camera& c = *key.main;
    key.lens[0] = c.orthographic ? 1.0f : 0.0f;
    key.lens[1] = c.fieldOfView;
    key.lens[2] = c.orthographicSize;
    key.lens[3] = c.Aspect();
  }
  if (key.rays) {
    const engine::Transform& t = key.rays->GetTransform();
    key.rayPosition = t.Position();
    key.rayRotation = t.Rotation();
    const engine::Camera& c = *key.rays;
    key.lens[4] = c.orthographic ? 1.0f : 0.0f;
    // One slot serves for both sizes, since slot 4 already tells which of them it is.
    key.lens[5] = c.orthographic ? c.orthographicSize : c.fieldOfView;
    key.lens[6] = c.Aspect();
    key.lens[7] = c.nearClipPlane;
  }
  return key;
}

// Walks the colliders alongside the list of the last time, slot by slot, and tells whether
// anything differs. An unmoved collider costs only a pose check.
bool ScreenPointTable::GatherPickBoxes() {
  bool changed = false;
  std::size_t kept = 0;  // entries matched so far
  ForEachPickable(CellLayers(), [this, &changed, &kept](engine::Collider& collider) {
    // A collider that joins or leaves shifts the ones after it: those are measured again.
    if (kept == pickBoxes.size()) pickBoxes.emplace_back();
    // With A, B, C kept and B gone, C now meets B's slot: it is entered afresh there, and the old
    // third slot is cut off at the end.
    if (pickBoxes[kept].collider.Id() != collider.Id()) {
      pickBoxes[kept] = PickBox{};
      pickBoxes[kept].collider = engine::Ref<engine::Collider>(&collider);
      changed = true;
    }
    PickBox& pick = pickBoxes[kept++];
    engine::Vector3 center, size;
    collider.LocalBox(center, size);
    // A clock of 0 marks a slot not measured yet, which has no earlier pose to compare with.
    const bool posed = pick.poseClock != 0 && collider.GetTransform().PoseUnchangedSince(pick.poseClock);
    if (posed && center == pick.localCenter && size == pick.localSize) return;
    const engine::OrientedBox box = collider.WorldBox();
    pick.localCenter = center;
    pick.localSize = size;
    // Noted even if the world box turns out the same, so that the next walk can leave at the
    // shorter test above.
    pick.poseClock = engine::Transform::PoseClock();
    if (box.center == pick.box.center && box.axes == pick.box.axes && box.halfExtents == pick.box.halfExtents) return;
    pick.box = box;
    changed = true;
  });
  // Fewer colliders than last time leave slots over at the end; losing them counts as a change.
  if (kept != pickBoxes.size()) changed = true;
  pickBoxes.resize(kept);
  return changed;
}

void ScreenPointTable::ProjectPickBoxes() {
  const engine::Camera* rays = rayCamera.Get();
  for (PickBox& pick : pickBoxes) {
    // The cautious default: such a box is ray-tested for every point. It stays so without a ray
    // camera, or when a corner is not in front of it, because no rectangle would then be reliable.
    pick.anywhere = true;
    if (!rays) continue;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool inFront = true;
    for (int corner = 0; corner < 8 && inFront; ++corner) {
      // Each of the three bits of `corner` picks a side on one axis: corner 5, binary 101, is +x,
      // -y, +z.
      engine::Vector3 local{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f};
      const engine::Vector3 world = pick.box.center + pick.box.axes[0] * (local.x * pick.box.halfExtents.x) +
                                    pick.box.axes[1] * (local.y * pick.box.halfExtents.y) +
                                    pick.box.axes[2] * (local.z * pick.box.halfExtents.z);
      const engine::Vector3 p = rays->WorldToScreenPoint(world);
      inFront = p.z > 0.0f && std::isfinite(p.x) && std::isfinite(p.y);
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
    if (!inFront) continue;
    const float s = kScreenBoxSlack;
    // The slack widens the rectangle on all four sides, so the width and height grow by twice its
    // value. Rounding at an edge then cannot skip a box that the ray would meet.
    pick.screen = engine::Rect{minX - s, minY - s, maxX - minX + 2.0f * s, maxY - minY + 2.0f * s};
    pick.anywhere = false;
  }
}

// The collider Physics::Raycast reports for the touch ray there: the nearest hit, the first
// in query order among equally near ones. A box whose screen box misses the point cannot
// meet the ray through it.
const engine::Collider* ScreenPointTable::FirstPicked(engine::Vector2 point) {
  CheckCells();
  if (!TouchRaycast::Cam()) return nullptr;
  const engine::Ray ray = TouchRaycast::GetRay(engine::Vector3{point.x, point.y, 0.0f});
  // A unit direction has a squared length of 1; at 0.5 or less there is no usable ray and nothing
  // is picked.
  if (ray.direction.SqrMagnitude() <= 0.5f) return nullptr;
  const engine::Collider* first = nullptr;
  float closest = std::numeric_limits<float>::infinity();
  for (const PickBox& pick : pickBoxes) {
    if (!pick.anywhere && !pick.screen.Contains(point)) continue;
    float distance = 0.0f;
    engine::Vector3 normal;
    // `closest` also limits how far the ray looks. A later box must be strictly nearer to win:
    // with hits at 12, 9 and 9 the second is kept.
    if (!pick.box.Raycast(ray, closest, distance, normal) || (first && !(distance < closest))) continue;
    first = pick.collider.Get();
    closest = distance;
  }
  return first;
}

// Gives the screen point of a world position, or nothing when it is behind the camera, within the
// margin of a screen edge, or under a button. Whether something else in the scene hides it is for
// the callers to test.
std::optional<engine::Vector2> ScreenPointTable::Touchable(engine::Vector3 world) {
  CheckCells();
  const engine::Camera* main = mainCamera.Get();
  if (!main) return std::nullopt;
  const engine::Vector3 p = main->WorldToScreenPoint(world);
  const float m = ScreenPoints::kEdgeMargin;
  if (p.z <= 0.0f || p.x < m || p.y < m || p.x > static_cast<float>(camera.screenWidth) - m ||
      p.y > static_cast<float>(camera.screenHeight) - m) {
    return std::nullopt;
  }
  const engine::Vector2 point{p.x, p.y};
  if (OverButton(point)) return std::nullopt;
  return point;
}

std::optional<engine::Vector2> ScreenPointTable::WorkOutCell(const CellNode& cell) {
  std::optional<engine::Vector2> point = Touchable(cell.Position());
  if (!point || !GameSettings::Instance()) return std::nullopt;
  // The touch ray must meet this very cell first; a cell whose centre is hidden by another
  // collider on the cell layers has no point.
  return CellAt(*point) == &cell ? point : std::nullopt;
}

std::optional<engine::Vector2> ScreenPointTable::ForCell(const CellNode& cell) {
  CheckCells();
  const engine::Vector3 position = cell.Position();
  auto kept = cells.find(cell.Id());
  // Kept by id together with the position, so a cell that has moved is worked out again. An empty
  // answer is kept as well, which saves repeating the ray tests for hidden cells.
  if (kept != cells.end() && kept->second.position == position) return kept->second.point;
  const std::optional<engine::Vector2> point = WorkOutCell(cell);
  cells[cell.Id()] = KeptPoint{position, point};
  return point;
}

std::optional<engine::Vector2> ScreenPointTable::ForShip(const ShipController& ship) {
  GameSettings* settings = GameSettings::Instance();
  std::optional<engine::Vector2> point = Touchable(ship.GetTransform().Position());
  if (!settings || !point) return std::nullopt;
  engine::RaycastHit hit;
  // Nothing is kept for ships, so each call casts a ray. Only the ship layers are in the mask, so
  // cells cannot block it, but a nearer ship does.
  if (!TouchRaycast::Raycast(engine::Vector3{point->x, point->y, 0.0f}, settings->ShipMask(), hit)) return std::nullopt;
  engine::Collider* collider = hit.collider.Get();
  bool onShip = collider && collider->GetSceneObject().GetComponent<ShipController>() == &ship;
  return onShip ? point : std::nullopt;
}

bool ScreenPointTable::OverButton(engine::Vector2 point) const {
  return std::any_of(buttonRects.begin(), buttonRects.end(), [point](const engine::Rect& r) { return r.Contains(point); });
}

// Hits are ordered by canvas sort order, then the later in hierarchy order first.
engine::Graphic* ScreenPointTable::TopWidget(engine::Vector2 point) const {
  const TouchTarget* top = nullptr;
  for (const TouchTarget& target : targets) {
    // At equal sort order the later target replaces the earlier: with orders 0, 5, 5 the third one
    // wins.
    if (target.rect.Contains(point) && (!top || target.sortOrder >= top->sortOrder)) top = &target;
  }
  return top ? top->graphic : nullptr;
}

CellNode* ScreenPointTable::CellAt(engine::Vector2 point) {
  const engine::Collider* collider = FirstPicked(point);
  // A collider without a CellNode gives null even if a cell lies behind it, because only the first
  // hit counts.
  return collider ? collider->GetSceneObject().GetComponent<CellNode>() : nullptr;
}

}  // namespace salvo
