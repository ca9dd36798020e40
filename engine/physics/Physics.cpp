#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

namespace {

// The registry entries on a mask's layers, in registry order, as they were when the registry
// and the objects' layers were last seen at these counts. Entries that read null are left out.
struct MaskedEntries {
  LayerMask mask = 0;
  std::uint64_t registryVersion = 0;
  std::uint64_t layerChanges = 0;
  std::uint64_t lastUse = 0;  // 0: the slot is free
  std::vector<Ref<Collider>> entries;
};

bool IsCurrent(const MaskedEntries& list) {
  return list.registryVersion == ColliderRegistry::Version() && list.layerChanges == SceneObject::LayerChangeCount();
}

void Rebuild(MaskedEntries& list) {
  list.entries.clear();
  for (const Ref<Collider>& entry : ColliderRegistry::Entries()) {
    const Collider* c = entry.Get();
    if (c && (list.mask & Layers::MaskOf(c->Layer())) != 0) list.entries.push_back(entry);
  }
  list.registryVersion = ColliderRegistry::Version();
  list.layerChanges = SceneObject::LayerChangeCount();
}

// A few masks are in use at a time (ships, cells, the drag plane, the default ray layers);
// the least recently used list gives way to a new mask. The lists keep their capacity.
const std::vector<Ref<Collider>>& EntriesOf(LayerMask mask) {
  if (mask == Layers::All) return ColliderRegistry::Entries();
  static std::array<MaskedEntries, 8> lists;
  static std::uint64_t uses = 0;
  MaskedEntries* slot = &lists[0];
  for (MaskedEntries& list : lists) {
    if (list.lastUse != 0 && list.mask == mask) {
      slot = &list;
      break;
    }
    if (list.lastUse < slot->lastUse) slot = &list;
  }
  if (slot->lastUse == 0 || slot->mask != mask) {
    slot->mask = mask;
    Rebuild(*slot);
  } else if (!IsCurrent(*slot)) {
    Rebuild(*slot);
  }
  slot->lastUse = ++uses;
  return slot->entries;
}

// Colliders that take part in a query with this mask, in registry order. The per-mask list
// is only a filter: whether a collider is live, on the mask's layers and has a shape is read
// again at the call.
template <class Visit>
void ForEachCandidate(LayerMask mask, Visit&& visit) {
  for (const Ref<Collider>& entry : EntriesOf(mask)) {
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
  BoxQuery made = Physics::QueryBox(center, halfExtents, rotation);
  const OrientedBox& query = made.box;
  const Bounds& queryBounds = made.bounds;
  ForEachCandidate(mask, [&](Collider& c) {
    OrientedBox box = c.WorldBox();
    if (!queryBounds.Intersects(box.ToBounds())) return true;
    if (!OrientedBox::Overlaps(query, box)) return true;
    return visit(c);
  });
}

// A batch's collider with its world box and that box's bounds as corners, computed once
// for every box of the batch.
struct CandidateShape {
  Collider* collider;
  OrientedBox box;
  Vector3 lo;
  Vector3 hi;
};

// Bounds::Intersects on corners: the same comparisons of the same Min() and Max() values.
bool BoundsTouch(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1) {
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Held for the length of one OverlapBoxes call only; kept to reuse its capacity.
std::vector<CandidateShape>& BatchShapes() {
  static std::vector<CandidateShape> shapes;
  return shapes;
}

}  // namespace

BoxQuery Physics::QueryBox(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
  BoxQuery query;
  query.box = OrientedBox(center, halfExtents, rotation.Normalized());
  query.bounds = query.box.ToBounds();
  return query;
}

std::size_t Physics::OverlapBoxes(const std::vector<BoxQuery>& boxes, LayerMask mask,
                                  std::vector<BoxOverlap>& hits) {
  hits.clear();
  std::vector<CandidateShape>& shapes = BatchShapes();
  shapes.clear();
  // The corners of all candidates' bounds together: a box whose bounds miss them misses
  // every candidate's, so it is passed over with one test.
  Vector3 allLo = Vector3::One() * Mathf::Infinity;
  Vector3 allHi = Vector3::One() * -Mathf::Infinity;
  ForEachCandidate(mask, [&](Collider& c) {
    OrientedBox box = c.WorldBox();
    Bounds bounds = box.ToBounds();
    shapes.push_back({&c, box, bounds.Min(), bounds.Max()});
    allLo = Vector3::Min(allLo, shapes.back().lo);
    allHi = Vector3::Max(allHi, shapes.back().hi);
    return true;
  });
  if (shapes.empty()) return 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Vector3 lo = boxes[i].bounds.Min(), hi = boxes[i].bounds.Max();
    if (!BoundsTouch(lo, hi, allLo, allHi)) continue;
    for (const CandidateShape& shape : shapes) {
      if (!BoundsTouch(lo, hi, shape.lo, shape.hi)) continue;
      if (!OrientedBox::Overlaps(boxes[i].box, shape.box)) continue;
      hits.push_back({i, Ref<Collider>(shape.collider)});
    }
  }
  return hits.size();
}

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
