#pragma once
// BaseLauncherController: a weapon mount on a ship. Launch(target) takes a projectile of
// `ammoID` from the pool at the start pose, marks the launcher preparing and starts
// LaunchProcess as a routine on the launcher, which sends the projectile off after a
// random delay in [0, shift] seconds. A hidden ship (owner's IsVisible false) starts its
// shots on a random covered cell of the field it stands on, so that they do not give it
// away; without such a cell the shot starts at `bulletSpot`.
//
// Call order: Init(owner, shift) once (later calls do nothing), then Launch on a free
// launcher (ShipController::GetFreeCannon). Routines end when the launcher's object is
// deactivated. Targets are world points; times are game seconds.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class SceneObject;
}

namespace Core::Pool {
class TransformData;
}

class BaseAmmoController;
class ShipController;

class BaseLauncherController : public engine::Component {
 public:
  virtual void Init(ShipController* owner, float shift);
  // The projectile handed out (not yet moving), or null when the pool has none.
  virtual BaseAmmoController* Launch(engine::Vector3 target);

  // From Launch until the projectile is sent off.
  bool IsPreparingLaunch() const { return isPreparingLaunch; }
  // Game time of the last shot sent off; 0 before the first.
  float LastLaunchTime() const { return lastLaunchTime; }
  ShipController* Owner() const { return owner.Get(); }
  float Shift() const { return shift; }
  bool IsInited() const { return isInited; }

  // Set by the template.
  engine::Ref<engine::SceneObject> bulletSpot;
  std::string ammoID;

  // Raised when a projectile has been sent off.
  engine::Event<> onLaunch;

 protected:
  // The base form: waits the random delay, then sends the projectile off.
  virtual engine::Routine LaunchProcess(engine::Ref<BaseAmmoController> ammo, engine::Vector3 target);

  engine::Ref<ShipController> owner;
  float shift = 0.0f;
  bool isInited = false;

 private:
  Core::Pool::TransformData StartPose() const;
  // World position of a random covered cell of the field under the hidden owner.
  std::optional<engine::Vector3> HiddenStart() const;

  bool isPreparingLaunch = false;
  float lastLaunchTime = 0.0f;
};
