#pragma once
// WreckMarker: leaves a sunk ship's wreck on the water until its fleet leaves. Sits on the
// ship's own object; Place() is called when the ship's last health goes, while the ship still
// stands at its spot. The wreck is a separate root object of the active scene (the ship is
// deactivated when it has sunk, and its children with it): a dark hull, rolled and pitched,
// half under the water, with the stump of a mast. It has renderers only: no collider, no
// ship, no fog cell, so the battle never sees it. It shows once the sinking ship has gone
// under (its object deactivated).
//
// The wreck goes (is deactivated, kept for the ship's next sinking) when the level's stage
// changes, when the ship's level (installed by its side) is no longer the one it was placed
// under, or when the ship is active again (a pooled ship taken for a new fleet). Its object belongs to the
// scene; a scene load destroys it, and the next Place() makes a new one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"

class ShipController;
class ShipsLevel;

class WreckMarker : public engine::Component {
 public:
  // Shows the wreck where `ship` floats now, sized by its hull (ship's local units).
  void Place(const ShipController& ship, engine::Vector3 hullSize);

  // The wreck's object while it is shown, else null.
  engine::SceneObject* Wreck() const;

  // How far the wreck lies under the water and how it leans: its deck's height over the
  // ship's water line, in hull heights, and its roll and pitch (degrees).
  static constexpr float kDeckAboveWater = 0.3f;
  static constexpr float kRoll = 26.0f;
  static constexpr float kPitch = 7.0f;

 private:
  engine::SceneObject& WreckObject(engine::Vector3 hullSize);

  engine::Ref<engine::SceneObject> wreck;
  engine::Vector3 builtFor;  // hull size the wreck's parts were made for
};

// On the wreck's own object: hides it once its fleet has left (see above).
class WreckLife : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> ship;
  engine::Ref<const ShipController> owner;  // the ship's controller, asked for its level
  engine::Ref<ShipsLevel> level;             // the ship's level when placed (may read null)
  bool hadLevel = false;
  int stage = 0;

  // Shows or hides the wreck's look (its one child); hidden until the ship has sunk.
  void ShowLook(bool shown);
  bool LookShown() const { return lookShown; }

 protected:
  void OnUpdate() override;

 private:
  bool lookShown = false;
};
