#pragma once
// Physics: the scene queries over the registered colliders (ColliderRegistry): ray casts
// and oriented box overlaps, filtered by layer mask. Only enabled colliders on objects
// active in the hierarchy take part; a collider's layer is its scene object's layer.
//
// World state: every query reads the colliders' transforms as they are at the moment of
// the call, so moving an object is seen by the next query at once. SyncTransforms() is
// therefore a no-op kept for the call sites that move objects and then query; a later
// cached world would refresh itself there.
//
// Parameter order: the layer mask comes before the length, so the common "unlimited
// length against these layers" reads Raycast(ray, hit, mask).
// Result order: ray hits by distance (equal distances in enable order); overlaps in the
// order the colliders were enabled.
// Cost: a query visits only the colliders of its mask's layers (a per-mask list of the
// registry, rebuilt when the registry or any object's layer changes), so asking for a few
// ships among hundreds of cells costs a few box tests.
// Left out: sphere and capsule casts, trigger filtering, rigid bodies and simulation.

#include <cstddef>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// One box of a batch of box overlaps, as OverlapBox tests it: the oriented box and its
// bounds. Made by Physics::QueryBox; a caller may keep it while its inputs stay the same.
struct BoxQuery {
  OrientedBox box;
  Bounds bounds;
};

// One hit of a batch of box overlaps: the index of the box in the batch and the collider.
struct BoxOverlap {
  std::size_t box = 0;
  Ref<Collider> collider;
};

class Physics {
 public:
  static constexpr float Infinity = Mathf::Infinity;
  static constexpr LayerMask AllLayers = Layers::All;
  // Every layer except 2 ("Ignore Raycast").
  static constexpr LayerMask DefaultRaycastLayers = Layers::All & ~Layers::MaskOf(2);

  // Closest collider hit within maxDistance; a ray starting inside a box does not hit it.
  static bool Raycast(const Ray& ray, RaycastHit& hit, LayerMask mask = DefaultRaycastLayers,
                      float maxDistance = Infinity);
  static bool Raycast(const Ray& ray, LayerMask mask = DefaultRaycastLayers, float maxDistance = Infinity);

  // Every collider hit, nearest first. The second form reuses the caller's vector (cleared
  // first) and returns the number of hits.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask mask = DefaultRaycastLayers,
                                            float maxDistance = Infinity);
  static std::size_t RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, LayerMask mask,
                                float maxDistance = Infinity);

  // Colliders whose box interpenetrates the box given by centre, half extents and rotation
  // (world units). Boxes that only share a face, edge or corner do not overlap.
  static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
                                               Quaternion rotation = Quaternion::Identity(),
                                               LayerMask mask = AllLayers);
  static std::size_t OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                                std::vector<Ref<Collider>>& results);
  // The box OverlapBox tests for these arguments, for OverlapBoxes.
  static BoxQuery QueryBox(Vector3 center, Vector3 halfExtents, Quaternion rotation);
  // OverlapBox for many boxes against the colliders as they stand at the call: for each box
  // in turn, its overlaps in OverlapBox's order are appended to `hits` (cleared first).
  // The same results as one OverlapBox per box, with each collider's world box computed once
  // for the whole batch instead of once per box. Returns hits.size().
  static std::size_t OverlapBoxes(const std::vector<BoxQuery>& boxes, LayerMask mask,
                                  std::vector<BoxOverlap>& hits);
  // Whether OverlapBox would find anything.
  static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity(),
                       LayerMask mask = AllLayers);

  static void SyncTransforms() {}
};

}  // namespace engine
