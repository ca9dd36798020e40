#pragma once
// ShipTemplate: one ship kind's object template, authored as content and registered with the
// engine's templates under the asset's name (the pool id of the kind):
//   {"type": "ShipTemplate", "name": "Boat2A", "shipData": "Medium", "cells": [2, 1],
//    "speed": 6, "rotationSpeed": 180, "hullMaterial": "Hull", "deckMaterial": "Deck",
//    "cannons": 1, "launcher": "Cannon", "ammo": "Ball"}
// The built ship: a hull box of cells x (cell size x 0.8) on the ship layer, a visual child
// with the low-poly model (hull, deck, bridge, and from two decks a funnel, from three a
// mast; skin slots 0 and 1 of the side's palette), a navigation agent, a footprint measure
// over the hull, `cannons` weapon mounts along the deck firing `ammo` (each drawn inside the
// visual by a MountLook, so it bobs and hides with the hull), a health bar over the hull
// (ShipHealthBar) and the sinking effect (SceneEffects).
// `launcher` names the mount: "Cannon" (turns toward its target; fires "Ball" unless `ammo`
// says otherwise), "Rocket" (a fixed rack raised toward the bow; fires "Rocket") or
// "Torpedo" (a tube with a cap that opens; fires "Torpedo").

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}

class ShipTemplate : public engine::Asset {
 public:
  // Hulls fill this share of their cells along both axes, so neighbouring ships never touch.
  static constexpr float kHullFill = 0.8f;

  // Registers a builder for every ShipTemplate asset of the content.
  static void RegisterAll();

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

  std::string shipData;
  engine::Vector2Int cells{1, 1};
  float speed = 6.0f;           // world units per second
  float rotationSpeed = 240.0f;  // degrees per second
  std::string hullMaterial = "Hull";
  std::string deckMaterial = "Deck";
  int cannons = 1;
  std::string launcher = "Cannon";
  std::string ammo;  // empty: the launcher's own projectile

  // The projectile the mounts fire.
  std::string Ammo() const;

 private:
  void Build(engine::SceneObject& root) const;
  engine::MeshRenderer* BuildHull(engine::SceneObject& visual, engine::Vector3 hull) const;
  void AddMount(engine::SceneObject& root, engine::SceneObject& visual, int index, engine::Vector3 hull) const;
};
