/*
 * Turns screen points into physics queries through one cached camera shared by the whole class.
 * The Raycast overloads that lack a mask or a hit supply one and end in the overload taking both,
 * which gets its ray from GetRay. The cache is set up on first use, when it also subscribes to
 * scene loads to fetch the camera again.
 */
#include "framework/input/TouchRaycast.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace {

struct CameraCache {
  engine::Ref<engine::Camera> cam;
  bool registered = false;
};

CameraCache& Cache() {
  static CameraCache cache;
  if (!cache.registered) {
    cache.registered = true;
    // An engine reset drops scene-loaded subscribers: register again on next use.
    static const engine::EventToken onReset =
        engine::EngineRuntime::ResetHooks().Add([] { Cache().registered = false; Cache().cam.Reset(); });
    (void)onReset;
    engine::SceneManager::SceneLoaded().Add([](engine::Scene&) { Cache().cam = engine::Camera::Main(); });
    cache.cam = engine::Camera::Main();
  }
  return cache;
}

}  // namespace

engine::Camera* TouchRaycast::Cam() {
  CameraCache& cache = Cache();
  // A camera destroyed since (engine reset, scene unload without notification) is looked up again.
  if (!cache.cam) cache.cam = engine::Camera::Main();
  return cache.cam.Get();
}

engine::Ray TouchRaycast::GetRay(engine::Vector3 screenPoint) {
  engine::Camera* cam = Cam();
  if (!cam) return engine::Ray{};
  return cam->ScreenPointToRay({screenPoint.x, screenPoint.y});
}

bool TouchRaycast::Raycast(engine::Vector3 point, engine::RaycastHit& hit) {
  return Raycast(point, engine::Physics::DefaultRaycastLayers, hit);
}

bool TouchRaycast::Raycast(engine::Vector3 point, engine::LayerMask mask) {
  engine::RaycastHit hit;
  return Raycast(point, mask, hit);
}

bool TouchRaycast::Raycast(engine::Vector3 point, engine::LayerMask mask, engine::RaycastHit& hit) {
  // Without a camera GetRay returns a default ray; this check keeps such a ray from being cast and
  // reporting a meaningless hit.
  if (!Cam()) return false;
  return engine::Physics::Raycast(GetRay(point), hit, mask);
}
