#pragma once
// TouchRaycast: ray casts from screen points (pixels, origin bottom-left) through the main
// camera, with unlimited length. The camera is fetched at first use and again after every
// scene load. Typed forms succeed only when the hit collider's scene object has a T.

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

class TouchRaycast {
 public:
  static engine::Ray GetRay(engine::Vector3 screenPoint);

  static bool Raycast(engine::Vector3 point, engine::RaycastHit& hit);
  static bool Raycast(engine::Vector3 point, engine::LayerMask mask);
  static bool Raycast(engine::Vector3 point, engine::LayerMask mask, engine::RaycastHit& hit);

  template <class T>
  static bool Raycast(engine::Vector3 point, engine::LayerMask mask, T*& out) {
    engine::RaycastHit hit;
    return Raycast(point, mask, hit, out);
  }
  template <class T>
  static bool Raycast(engine::Vector3 point, engine::RaycastHit& hit, T*& out) {
    return Raycast(point, engine::Physics::DefaultRaycastLayers, hit, out);
  }
  template <class T>
  static bool Raycast(engine::Vector3 point, engine::LayerMask mask, engine::RaycastHit& hit, T*& out) {
    out = nullptr;
    if (!Raycast(point, mask, hit)) return false;
    engine::Collider* collider = hit.collider.Get();
    out = collider ? collider->GetSceneObject().GetComponent<T>() : nullptr;
    return out != nullptr;
  }

  // The camera rays go through (null when the scene has no main camera).
  static engine::Camera* Cam();
};
