/*
 * Converts between world points and 0..1 coordinates of a padded rectangle, and keeps the objects
 * that mark points on it. The bounds are worked out from the transform at each query, so checks
 * and conversions follow a panel that moves or changes size. Marks go into two lists that
 * ClearVisual empties together. A stage update only sets a flag, and the next OnEnable does the
 * clearing.
 */
#include "game/presentation/UIPlayerHandlesView.h"

#include "engine/assets/Templates.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "game/battle/SharedData.h"

void UIPlayerHandlesView::OnCreate() { transform = GetSceneObject().GetComponent<engine::RectTransform>(); }

void UIPlayerHandlesView::OnInit() {
  if (SharedData* data = sharedData.Get()) data->onStageUpdated.Add(this, &UIPlayerHandlesView::HandleStageUpdated);
}

void UIPlayerHandlesView::OnEnable() {
  if (clearOnEnable) ClearVisual();
}

void UIPlayerHandlesView::OnDestroy() {
  if (SharedData* data = sharedData.Get()) data->onStageUpdated.RemoveAll(this);
}

void UIPlayerHandlesView::HandleStageUpdated() { clearOnEnable = true; }

// A size of 200 by 100 with an offset of 10 gives 110 and 60. Without a transform only the offset
// is left, around the origin.
engine::Vector2 UIPlayerHandlesView::HalfExtent() const {
  const engine::Vector2 size = transform ? transform->Size() : engine::Vector2{};
  return {size.x * 0.5f + sizeOffset, size.y * 0.5f + sizeOffset};
}

// The bounds lie evenly about the transform's world position, so they match the rectangle when its
// pivot is in the middle.
engine::Vector2 UIPlayerHandlesView::Min() const {
  const engine::Vector3 position = transform ? transform->WorldPosition() : engine::Vector3{};
  const engine::Vector2 half = HalfExtent();
  return {position.x - half.x, position.y - half.y};
}

engine::Vector2 UIPlayerHandlesView::Max() const {
  const engine::Vector3 position = transform ? transform->WorldPosition() : engine::Vector3{};
  const engine::Vector2 half = HalfExtent();
  return {position.x + half.x, position.y + half.y};
}

bool UIPlayerHandlesView::ValidatePoint(engine::Vector2 point) const {
  const engine::Vector2 min = Min();
  const engine::Vector2 max = Max();
  return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

// With bounds of 100 and 300, x = 150 gives 0.25, and GetPoint turns 0.25 back into 150. A point
// outside is clamped, so it comes back on the edge.
engine::Vector2 UIPlayerHandlesView::GetNormalizedPoint(engine::Vector2 point) const {
  const engine::Vector2 min = Min();
  const engine::Vector2 max = Max();
  return {engine::Mathf::InverseLerp(min.x, max.x, point.x), engine::Mathf::InverseLerp(min.y, max.y, point.y)};
}

engine::Vector3 UIPlayerHandlesView::GetPoint(engine::Vector2 nPoint) const {
  const engine::Vector2 min = Min();
  const engine::Vector2 max = Max();
  return {engine::Mathf::Lerp(min.x, max.x, nPoint.x), engine::Mathf::Lerp(min.y, max.y, nPoint.y), 0.0f};
}

void UIPlayerHandlesView::VisualizePoint(engine::Vector3 point) {
  // MakeMark returns null when no object could be made; such a mark is not listed.
  if (auto mark = MakeMark(pointVisualPrefab, point)) visuals.push_back(mark);
}

void UIPlayerHandlesView::VisualizeGhostPoint(engine::Vector3 point, bool hitPoint) {
  if (auto mark = MakeMark(hitPoint ? hitpointVisualPrefab : misspointVisualPrefab, point)) ghostVisuals.push_back(mark);
}

void UIPlayerHandlesView::ClearVisual() {
  for (const auto& mark : ghostVisuals) {
    // A mark may already be gone by now, so each reference is tested before it is destroyed.
    if (mark) engine::SceneObject::Destroy(mark.Get());
  }
  for (const auto& mark : visuals) {
    if (mark) engine::SceneObject::Destroy(mark.Get());
  }
  ghostVisuals.clear();
  visuals.clear();
  // A clear asked for by a stage update is now done, even if this call did not come from OnEnable.
  clearOnEnable = false;
}

engine::Ref<engine::SceneObject> UIPlayerHandlesView::MakeMark(const std::string& templateName, engine::Vector3 point) {
  engine::SceneObject* mark = engine::Templates::Instantiate(templateName, &GetTransform());
  if (!mark) return nullptr;
  // Set after the mark has become the panel's child and as a world position, so the panel's own
  // place does not shift the point.
  mark->GetTransform().SetPositionAndRotation(point, engine::Quaternion::Identity());
  return mark;
}
