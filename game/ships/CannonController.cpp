/*
 * Puts a timed turn before the base launch routine; the aim is worked out once, when the turn
 * starts.
 */
#include "game/ships/CannonController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

engine::Routine CannonController::LaunchProcess(engine::Ref<BaseAmmoController> ammo, engine::Vector3 target) {
  engine::Transform& transform = GetTransform();
  engine::Vector3 start = transform.EulerAngles();
  engine::Vector3 aim = engine::Quaternion::LookRotation(target - transform.Position(), engine::Vector3::Up()).EulerAngles();
  float time = 0.0f;
  float percent = 0.0f;
  while (percent < 1.0f) {
    time += engine::Time::DeltaTime();
    // A zero duration would never complete the turn and keep the launcher busy for good.
    percent = rotationDuration > 0.0f ? engine::Mathf::Clamp01(time / rotationDuration) : 1.0f;
    // Turning from 20 to 80 degrees over 2 seconds, the angle after 0.5 seconds is 20 + 60 * 0.25
    // = 35.
    transform.SetEulerAngles(start + (aim - start) * percent);
    co_await engine::NextFrame{};
  }
  // The launcher counts as preparing throughout the turn, since only the base routine clears that
  // flag.
  StartRoutine(BaseLauncherController::LaunchProcess(ammo, target));
}
