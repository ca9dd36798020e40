#pragma once
// SceneEffects: the battle's effects, each a pooled template ("HitFX", "MissFX", "SinkFX"
// whose looks and durations come from LevelLayout "effects"), and the wiring that spawns them
// from scene content: a projectile spawns the hit effect where it lands on a ship and the
// miss effect where it lands on open water; a ship spawns the sinking effect where it stands
// when its last health goes, and leaves its wreck there until its fleet leaves (WreckMarker).
// Each spawned copy goes back to the pool after its duration.
// Looping effects live on their owners: a projectile trails particles while in flight, and a
// damaged ship burns and smokes until it leaves (LevelLayout "trail" and "fire"; none when
// their particles are not authored).

#include "engine/core/Vector3.h"

namespace engine {
class SceneObject;
}
class BaseAmmoController;
class ShipController;

class SceneEffects {
 public:
  static constexpr const char* HitEffect = "HitFX";
  static constexpr const char* MissEffect = "MissFX";
  static constexpr const char* SinkEffect = "SinkFX";

  static void RegisterTemplates();
  // On the projectile's own object (call from its template).
  static void AddImpacts(engine::SceneObject& projectile, BaseAmmoController& ammo);
  // On the ship's own object (call from its template).
  static void AddSinking(engine::SceneObject& shipRoot, ShipController& ship);
  // Fire on the ship's visual at `at` (visual's local units), from its first damage on.
  static void AddFire(engine::SceneObject& visual, ShipController& ship, engine::Vector3 at);
};
