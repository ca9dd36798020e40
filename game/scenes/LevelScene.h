#pragma once
// The game's scenes, built from content.
//
// "Boot", the first scene, holds the level loader (kept across scene loads). Every level
// scene of the catalogue is built by one builder from the LevelScene asset (its pool entries)
// and the level's settings: sea and water, the object pool, the per-level services (turns,
// ship catalogue, fog, merging, the fleet phase, the advertising hooks), the marker spots, the
// fields manager, the camera (with its scaler and the shots' lens adaptation) and touch
// input, the drag plane, the screens (LevelScreens) and the level controller. The battle's looks
// come from the object templates registered by RegisterTemplates(). Where things stand (the
// sea, the camera shots, the islands, the captain, the cannon ball; the screens' widgets;
// the cells' looks) comes from the LevelLayout, LevelScreensLayout and CellLayout assets,
// or from their built-in values when the content has none.
//   {"type": "LevelScene", "name": "LevelScene", "pool": [{"id": "GridField", "template": "GridField",
//    "preparedInstances": 3, "maxInstances": 6, "runtimeInstantiante": true}, ...]}

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/pool/PoolData.h"

class LevelScene : public engine::Asset {
 public:
  static constexpr const char* BootScene = "Boot";

  // Registers every object template of the battle (fields, cells, ships, projectiles,
  // effects, environment, character, weather) and of the screens (stages, ship icons).
  static void RegisterTemplates();
  // Registers "Boot" and one builder per scene of the catalogue's collections.
  static void RegisterScenes();

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

  std::vector<Core::Pool::PoolData> pool;
};
