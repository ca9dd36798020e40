#pragma once
// ShipController: a ship of the battle (a pooled object). It sails to a Spot with its
// navigation agent, bobs its `visual` child on the water, takes damage, sinks, and hands
// target points to its launchers one per frame.
//
// Call order: the ship is taken from the pool (at creation it takes its agent, the
// launchers among its active children in hierarchy order, its collider, and Health from
// `data`); its owner calls InitVisual(skin), places it, subscribes to the three events and
// calls Init(); Launch(targets) once per volley.
//
// Sailing: the navigation agent steers the ship toward the spot until it is within
// stopDistance (the agent's own stopping distance), then hands over: the ship alone glides
// straight onto the spot at `speed` while it turns to the spot's heading at
// `rotationSpeed`, and once on the spot with its heading within stopAngle it snaps the
// heading and ends the sail (To() empties). Only one of the two turns the ship in a frame.
// A ship whose agent lost its path (a Warp while sailing) sets off again. The height is the
// water's: the spot's own height counts for nothing. Deactivating the ship ends the sail.
//
// Per frame: the sailing step (OnUpdate) while Health > 0; the bobbing (OnLateUpdate,
// after all per-frame updates) while Health > 0 and IsVisible; the firing routine advances
// in the routine pass. Units: world units, seconds, degrees.

#include <cstddef>
#include <optional>
#include <vector>

#include "game/field/FogHideable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/records/ShipData.h"
#include "game/ships/ShipsLevel.h"
#include "game/ships/Spot.h"

namespace engine {
class Collider;
class NavigationAgent;
class SceneObject;
}  // namespace engine

class BaseAmmoController;
class BaseLauncherController;
class PlayerSkinData;

class ShipController : public FogHideable {
 public:
  // Initialises every launcher with this ship and data's LaunchShift.
  void Init();
  // Logs "gere" (information), then maps the skin on every SkinMapper among the active
  // children. A null skin maps nothing.
  void InitVisual(const PlayerSkinData* skin);
  // Starts sailing to the spot; ignored once sunk.
  void SetSpot(const Spot& to);
  // Moves the agent, and with it the ship, to the point at once. A sail under way goes on
  // from there.
  void Warp(engine::Vector3 point);
  // Puts the ship on the spot being sailed to at once (on the water there, with the spot's
  // heading) and ends the sail; nothing without one.
  void SnapToSpot();
  // Game seconds a sail from the current pose to the spot may take at most: the way there
  // stretched for the curves the agent sails, two half turns and a margin; kMaxSailingTime
  // without speed or turning speed.
  float SailingTimeLimit(const Spot& spot) const;
  // The targets this ship takes of `targetsLeft` still to hand out: min(its shots, the
  // targets left); none without a kind.
  std::size_t VolleyShare(std::size_t targetsLeft) const;
  // The level the ship sails on (its water, its fields), installed by the ship's side; null
  // before that or once the level is gone: the sea is flat then.
  void SetLevel(engine::Ref<ShipsLevel> value) { level = value; }
  ShipsLevel* Level() const { return level.Get(); }
  // Fires at the first VolleyShare(targets.size()) points, one launcher per frame.
  void Launch(const std::vector<engine::Vector3>& targets);
  // Health -= |damage|, then onDamageReceived, then Destroy() at 0 or below and the sinking;
  // ignored once sunk.
  void ReceiveDamage(float damage);
  // True from the sinking hit until the wreck has gone down (then the ship's object is
  // deactivated: a wreck neither blocks a placement nor takes shots once it has left).
  bool IsSinking() const;
  // Raises onDestroyed(this).
  void Destroy();
  // The first launcher not preparing and rested LaunchDelay seconds (or never fired).
  BaseLauncherController* GetFreeCannon() const;
  // Tweens the visual child's local scale to one (visible) or zero over
  // visualUpdateDuration seconds.
  void UpdateVisual(bool visible) override;

  // True without a spot. While sailing: on the spot (on the water plane, within
  // kOnSpotDistance) and turned within stopAngle of its heading; the sailing step ends the
  // sail in the frame this becomes true, so a frame later To() is empty.
  bool IsSpotReached() const { return IsPositionReached() && IsRotationReached(); }
  bool IsPositionReached() const;
  bool IsRotationReached() const;
  // The visual child's local scale is exactly (1, 1, 1).
  bool IsVisible() const;
  int CannonsCount() const { return static_cast<int>(launchers.size()); }
  const ShipData* Data() const { return data.Get(); }
  engine::Collider* Collider() const { return collider.Get(); }
  float Health() const { return health; }
  // Kept for the owner; no operation of the ship changes it.
  bool IsLaunching() const { return isLaunching; }
  void SetIsLaunching(bool launching) { isLaunching = launching; }
  // The spot being sailed to, if any.
  const std::optional<Spot>& To() const { return to; }
  std::vector<BaseLauncherController*> Launchers() const;

  // World units on the water plane: how close to its spot a ship counts as on it.
  static constexpr float kOnSpotDistance = 1e-3f;
  // Game seconds: the longest SailingTimeLimit.
  static constexpr float kMaxSailingTime = 60.0f;
  // The sinking: the visual child goes down kSinkDepth world units and rolls kSinkRoll
  // degrees over kSinkSeconds game seconds.
  static constexpr float kSinkSeconds = 1.5f;
  static constexpr float kSinkDepth = 1.2f;
  static constexpr float kSinkRoll = 25.0f;

  // Set by the template.
  float speed = 0.0f;             // world units per second
  float rotationSpeed = 0.0f;     // degrees per second
  float stopDistance = 0.0f;      // world units: the agent hands over to the final glide
  float stopAngle = 0.0f;         // degrees: the heading snaps to the spot's
  engine::Ref<ShipData> data;
  engine::Ref<ShipsLevel> level;
  float displacementScale = 0.0f; // world units from the centre to bow and stern probes
  float maxDisplacement = 0.0f;   // largest bobbing height change per frame, world units
  engine::Ref<engine::SceneObject> visual;
  float visualUpdateDuration = 0.0f;  // seconds

  engine::Event<ShipController*, BaseAmmoController*> onLaunched;
  engine::Event<ShipController*> onDamageReceived;
  engine::Event<ShipController*> onDestroyed;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine LaunchProcess();
  engine::Routine SinkProcess();
  void TuneAgent();
  bool IsAgentSteering() const;
  bool ResumeSailing();
  void GlideOntoSpot();
  void TurnToSpot();
  float FlatDistanceToSpot() const;
  engine::Vector3 RestPoint() const;
  void Bob();
  bool IsRested(const BaseLauncherController& launcher) const;

  engine::Ref<engine::NavigationAgent> agent;
  std::optional<Spot> to;
  std::vector<engine::Ref<BaseLauncherController>> launchers;
  // Targets not fired at yet; one LaunchProcess at a time takes them from volleyNext on.
  // Cleared, never freed, so that a volley after the first allocates nothing.
  std::vector<engine::Vector3> volley;
  std::size_t volleyNext = 0;
  engine::RoutineHandle volleyRoutine;
  engine::Ref<engine::Collider> collider;
  float lastDisplecement = 0.0f;
  float health = 0.0f;
  bool isLaunching = false;
};
