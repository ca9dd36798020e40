#pragma once
// The game-wide battle settings (a settings-asset singleton without a declaration of its
// own, so it must be authored: the default singleton options do not create it).
//   {"type": "GameSettings", "shipsClearence": 1, "turnDelays": [0.5, 1],
//    "humanSkin": "Blue", "aiSkin": "Red", "playerData": "PlayerData",
//    "shipMask": ["Ship"], "movePlaneMask": ["MovePlane"], "cellMask": ["Cell"],
//    "shipIds": "Ships", "islandIds": "Islands", "wheatherIds": "Weathers", "characterIds": "Characters"}
// Layer masks are written as layer names and read through the engine's layer table.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Layers.h"
#include "framework/singletons/ScriptableSingleton.h"
#include "framework/util/VectorLabelsAttribute.h"
#include "game/records/PlayerSkinData.h"
#include "game/records/PoolIDCollection.h"

class GameSettings : public Zarn::OrrinSingleton::ScriptableSingleton<GameSettings> {
 public:
  float ShipsClearence() const { return shipsClearence; }
  engine::Vector2 TurnDelays() const { return turnDelays; }
  PlayerSkinData* HumanSkin() const;
  PlayerSkinData* AiSkin() const;
  // Name of the player's fleet record asset.
  const std::string& PlayerDataName() const { return playerData; }
  engine::LayerMask ShipMask() const;
  engine::LayerMask MovePlaneMask() const;
  engine::LayerMask CellMask() const;
  PoolIDCollection* ShipIds() const;
  PoolIDCollection* IslandIds() const;
  PoolIDCollection* WheatherIds() const;
  PoolIDCollection* CharacterIds() const;

  void Read(engine::ContentReader& reader) override;

  float shipsClearence = 1.0f;  // free margin around a ship, in cells, 0..10
  // Seconds, each 0..10. x: before a turn starts, y: before a ready side's turn ends.
  engine::Vector2 turnDelays{0.5f, 1.0f};
  static constexpr VectorLabelsAttribute<2> turnDelaysDisplay{"Start", "End"};
  std::string humanSkin;
  std::string aiSkin;
  std::string playerData;
  std::vector<std::string> shipMask;
  std::vector<std::string> movePlaneMask;
  std::vector<std::string> cellMask;
  std::string shipIds;
  std::string islandIds;
  std::string wheatherIds;
  std::string characterIds;

 private:
  template <class T>
  static T* Find(const std::string& name, engine::Ref<T>& cache);

  mutable engine::Ref<PlayerSkinData> humanSkinAsset;
  mutable engine::Ref<PlayerSkinData> aiSkinAsset;
  mutable engine::Ref<PoolIDCollection> shipIdsAsset;
  mutable engine::Ref<PoolIDCollection> islandIdsAsset;
  mutable engine::Ref<PoolIDCollection> wheatherIdsAsset;
  mutable engine::Ref<PoolIDCollection> characterIdsAsset;
};
