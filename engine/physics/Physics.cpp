#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

namespace {

// Registry entries that take part in a query with this mask; the layer test comes first so
// that colliders of other layers cost no transform walk.
template <class Visit>
void ForEachCandidate(LayerMask mask, Visit&& visit) {
  for (const Ref<Collider>& entry : ColliderRegistry::Entries()) {
    Collider* c = entry.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if ((mask & Layers::MaskOf(c->Layer())) == 0) continue;
    if (!c->HasShape()) continue;
    if (!visit(*c)) return;
  }
}

bool HitCollider(const Ray& ray, Collider& c, float maxDistance, RaycastHit& hit) {
  float distance = 0.0f;
  Vector3 normal;
  if (!c.WorldBox().Raycast(ray, maxDistance, distance, normal)) return false;
  hit.collider = Ref<Collider>(&c);
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  hit.distance = distance;
  return true;
}

bool UsableRay(const Ray& ray, float maxDistance) {
  return ray.direction.SqrMagnitude() > 0.5f && maxDistance >= 0.0f;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, LayerMask mask, float maxDistance) {
  if (!UsableRay(ray, maxDistance)) return false;
  bool found = false;
  float closest = maxDistance;
  RaycastHit candidate;
  ForEachCandidate(mask, [&](Collider& c) {
    if (HitCollider(ray, c, closest, candidate) && (!found || candidate.distance < closest)) {
      hit = candidate;
      closest = candidate.distance;
      found = true;
    }
    return true;
  });
  return found;
}

bool Physics::Raycast(const Ray& ray, LayerMask mask, float maxDistance) {
  RaycastHit hit;
  return Raycast(ray, hit, mask, maxDistance);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, LayerMask mask, float maxDistance) {
  std::vector<RaycastHit> results;
  RaycastAll(ray, results, mask, maxDistance);
  return results;
}

std::size_t Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, LayerMask mask,
                                float maxDistance) {
  results.clear();
  if (!UsableRay(ray, maxDistance)) return 0;
  RaycastHit candidate;
  ForEachCandidate(mask, [&](Collider& c) {
    if (HitCollider(ray, c, maxDistance, candidate)) results.push_back(candidate);
    return true;
  });
  std::stable_sort(results.begin(), results.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return results.size();
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                               LayerMask mask) {
  std::vector<Ref<Collider>> results;
  OverlapBox(center, halfExtents, rotation, mask, results);
  return results;
}

namespace {

// Visits the colliders overlapping the box; stops when the visitor returns false.
template <class Visit>
void ForEachOverlap(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask, Visit&& visit) {
  OrientedBox query(center, halfExtents, rotation.Normalized());
  Bounds queryBounds = query.ToBounds();
  ForEachCandidate(mask, [&](Collider& c) {
    OrientedBox box = c.WorldBox();
    if (!queryBounds.Intersects(box.ToBounds())) return true;
    if (!OrientedBox::Overlaps(query, box)) return true;
    return visit(c);
  });
}

}  // namespace

std::size_t Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                                std::vector<Ref<Collider>>& results) {
  results.clear();
  ForEachOverlap(center, halfExtents, rotation, mask, [&](Collider& c) {
    results.emplace_back(&c);
    return true;
  });
  return results.size();
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask) {
  bool found = false;
  ForEachOverlap(center, halfExtents, rotation, mask, [&](Collider&) {
    found = true;
    return false;
  });
  return found;
}

}  // namespace engine
