#include "game/ships/BaseAmmoController.h"

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/pool/PoolObject.h"
#include "game/records/EventsGame.h"

void BaseAmmoController::OnCreate() {
  poolObject = GetSceneObject().GetComponent<Core::Pool::PoolObject>();
  if (poolObject) poolObject->onDestroy.Add(this, &BaseAmmoController::HandleDestroy);
}

void BaseAmmoController::OnDestroy() {
  if (poolObject) poolObject->onDestroy.Remove(this, &BaseAmmoController::HandleDestroy);
}

void BaseAmmoController::Launch(engine::Vector3 point) {
  arriving = false;
  target = point;
  isLaunched = true;
}

void BaseAmmoController::HandleDestroy(Core::Pool::PoolObject* /*obj*/) { isLaunched = false; }

void BaseAmmoController::InvokeEndReach() { onEndReached.Invoke(); }

void BaseAmmoController::InvokeHit() {
  EventisOrrinExtension::OnEvent(this, EventsGame::OnAmmoHit, static_cast<BaseAmmoController*>(this));
  onHited.Invoke();
}

void BaseAmmoController::InvokeMiss() {
  EventisOrrinExtension::OnEvent(this, EventsGame::OnAmmoMiss, static_cast<BaseAmmoController*>(this));
  onMissed.Invoke();
}

bool BaseAmmoController::ResolveHit(engine::Vector3 point) {
  IHitResolver* resolver = hitResolver.Get();
  return resolver && resolver->ValidateHit(point);
}

float BaseAmmoController::Speed() const { return data ? data->Speed() : 1.0f; }

float BaseAmmoController::Rate(float distance) const {
  // A flight of no length lasts one second, like every flight shorter than the speed;
  // a rate of 0 would leave the projectile in the air and its turn unfinished.
  if (distance <= 0.0f) return 1.0f;
  // At speed 10, a distance of 40 gives 0.25 per second, a flight of four seconds; a distance of 5
  // is clamped from 2 to 1, so it lasts one second.
  return engine::Mathf::Clamp01(Speed() / distance);
}

// The flag is cleared here as well, since a projectile without a pool object is destroyed without
// passing through HandleDestroy.
void BaseAmmoController::GiveBack() {
  isLaunched = false;
  if (poolObject) {
    poolObject->DestroyCopy();
  } else {
    engine::SceneObject::Destroy(&GetSceneObject());
  }
}

void BaseAmmoController::StepFlight(engine::Vector3 point, float progress) {
  engine::Transform& transform = GetTransform();
  engine::Vector3 travel = point - transform.Position();
  // Without movement there is no direction to face, so the old rotation stays.
  if (travel.SqrMagnitude() > 0.0f) transform.SetRotation(engine::Quaternion::LookRotation(travel));
  transform.SetPosition(point);
  if (progress < 1.0f) return;
  Land();
}

void BaseAmmoController::LandNow() {
  // One arriving already (whose hit led here) lands once.
  if (!isLaunched || arriving) return;
  GetTransform().SetPosition(target);
  Land();
}

int BaseAmmoController::FramesAt(float percent, float percentIncrease, float frameSeconds) {
  const float step = percentIncrease * frameSeconds;
  if (step <= 0.0f) return 0;
  // The same float sums as the flight's, so that two flights ending in one frame tie.
  int frames = 0;
  for (; percent < 1.0f && frames < kMaxFramesLeft; ++frames) percent += step;
  return frames;
}

void BaseAmmoController::Land() {
  arriving = true;
  if (ResolveHit(target)) {
    InvokeHit();
  } else {
    InvokeMiss();
  }
  InvokeEndReach();
  GiveBack();
}
