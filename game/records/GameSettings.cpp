/*
 * Keeps the battle settings as the names written in the content and turns them into assets or
 * layer masks on request. Read fills the strings; the skin and pool id getters then share Find,
 * which caches what it finds, while the mask getters translate their layer names on every call.
 */
#include "game/records/GameSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "framework/util/LayerMaskExtensions.h"

template <class T>
T* GameSettings::Find(const std::string& name, engine::Ref<T>& cache) {
  // The lookup runs only while the cache reads null, so a changed name has no effect as long as
  // the earlier asset is held. An empty name with an empty cache gives null, and a lookup that
  // found nothing is tried again on the next call.
  if (!cache && !name.empty()) cache = engine::AssetDatabase::FindAs<T>(name);
  return cache.Get();
}

PlayerSkinData* GameSettings::HumanSkin() const { return Find(humanSkin, humanSkinAsset); }
PlayerSkinData* GameSettings::AiSkin() const { return Find(aiSkin, aiSkinAsset); }
PoolIDCollection* GameSettings::ShipIds() const { return Find(shipIds, shipIdsAsset); }
PoolIDCollection* GameSettings::IslandIds() const { return Find(islandIds, islandIdsAsset); }
PoolIDCollection* GameSettings::WheatherIds() const { return Find(wheatherIds, wheatherIdsAsset); }
PoolIDCollection* GameSettings::CharacterIds() const { return Find(characterIds, characterIdsAsset); }

engine::LayerMask GameSettings::ShipMask() const { return LayerMaskExtensions::NamesToMask(shipMask); }
engine::LayerMask GameSettings::MovePlaneMask() const { return LayerMaskExtensions::NamesToMask(movePlaneMask); }
engine::LayerMask GameSettings::CellMask() const { return LayerMaskExtensions::NamesToMask(cellMask); }

void GameSettings::Read(engine::ContentReader& reader) {
  reader.Read("shipsClearence", shipsClearence, 0.0f, 10.0f);
  reader.Read("turnDelays", turnDelays, 0.0f, 10.0f);
  reader.ReadReference("humanSkin", humanSkin, "PlayerSkinData");
  reader.ReadReference("aiSkin", aiSkin, "PlayerSkinData");
  reader.ReadReference("playerData", playerData, "PlayerData");
  reader.Read("shipMask", shipMask);
  reader.Read("movePlaneMask", movePlaneMask);
  reader.Read("cellMask", cellMask);
  reader.ReadReference("shipIds", shipIds, "PoolIDCollection");
  reader.ReadReference("islandIds", islandIds, "PoolIDCollection");
  reader.ReadReference("wheatherIds", wheatherIds, "PoolIDCollection");
  reader.ReadReference("characterIds", characterIds, "PoolIDCollection");
}
