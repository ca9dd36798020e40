#pragma once
// BaseAmmoController: a pooled projectile. Launch(target) sends it towards a world point;
// each kind's flight step runs every frame while IsLaunched. When its flight ends the
// projectile raises its events and gives itself back to the pool (PoolObject::DestroyCopy),
// whose onDestroy ends IsLaunched.
//
// Bus events, sender the projectile, parameter the projectile as a BaseAmmoController*:
// "ON_AMMO_HIT" (InvokeHit, then onHited) and "ON_AMMO_MISS" (InvokeMiss, then onMissed).
//
// The hit question of an arriving projectile goes through ResolveHit: the hit resolver
// installed on this projectile by the side that fired it (a miss without one, or once the
// resolver's level is gone).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/records/AmmoData.h"
#include "game/ships/IHitResolver.h"

namespace Core::Pool {
class PoolObject;
}

class BaseAmmoController : public engine::Component {
 public:
  // Target = target, IsLaunched = true; each kind adds its own start.
  virtual void Launch(engine::Vector3 target);
  // IsLaunched = false; bound to the onDestroy of the projectile's own PoolObject.
  virtual void HandleDestroy(Core::Pool::PoolObject* obj);

  void InvokeEndReach();
  void InvokeHit();
  void InvokeMiss();

  bool IsLaunched() const { return isLaunched; }
  // Ends a launched flight now with the arrival it would have had (the hit question, the
  // hit or the miss, the give-back), at the target; does nothing before the launch or while
  // the projectile is arriving.
  void LandNow();
  // Frames of `frameSeconds` game seconds each until the flight arrives, counted with the
  // flight's own steps (this frame's included, when its update is still to come); 0 before
  // the launch.
  virtual int FramesLeft(float frameSeconds) const { return 0; }
  engine::Vector3 Target() const { return target; }

  // Whether a ship at the point took the hit (the resolver deals the damage).
  bool ResolveHit(engine::Vector3 point);
  // Kept until replaced: a pooled projectile gets its firing side's resolver at every launch.
  void SetHitResolver(engine::Ref<IHitResolver> resolver) { hitResolver = resolver; }
  engine::Ref<IHitResolver> HitResolver() const { return hitResolver; }

  // Set by the template; Speed in world units per second.
  engine::Ref<AmmoData> data;

  engine::Event<> onHited;
  engine::Event<> onMissed;
  engine::Event<> onEndReached;

 protected:
  // Subscribes HandleDestroy to the own PoolObject's onDestroy.
  void OnCreate() override;
  void OnDestroy() override;

  float Speed() const;
  // Flight progress per second over a distance: speed / d clamped to [0, 1], 0 for d = 0.
  float Rate(float distance) const;
  // Frames left of a flight at `percent` going up by `percentIncrease` a second: the steps
  // `percent += percentIncrease * frameSeconds` until it reaches 1.
  static constexpr int kMaxFramesLeft = 1 << 20;
  static int FramesAt(float percent, float percentIncrease, float frameSeconds);
  // Gives the projectile back to the pool once per flight.
  void GiveBack();
  // One step of a shaped flight: moves to `point` facing along the way, and once `progress`
  // reaches 1 lands.
  void StepFlight(engine::Vector3 point, float progress);
  // The arrival at the target, the same for every kind: the hit question (ResolveHit, which
  // deals the damage), the hit or the miss, onEndReached, then the give-back to the pool.
  void Land();

  bool isLaunched = false;
  engine::Vector3 target{};

 private:
  engine::Ref<Core::Pool::PoolObject> poolObject;
  engine::Ref<IHitResolver> hitResolver;
  bool arriving = false;  // from the start of Land until the next launch
};
