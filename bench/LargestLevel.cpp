/*
 * Walks the scenes of every loaded ConfigSceneCollection and keeps the best level by field cells,
 * then by enemy ships. The ship count sums all fleets of a level, while the fleet string comes
 * from its single biggest one. If no scene qualifies, the caller gets a default LevelChoice with
 * an empty scene name.
 */
#include "bench/LargestLevel.h"

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "framework/loader/BaseSceneCollection.h"
#include "game/records/FieldData.h"
#include "game/records/LevelSettings.h"
#include "game/records/ShipsCollectionData.h"
#include "game/ships/PlayerData.h"

namespace bench {

namespace {

int EnemyShipCount(const LevelSettings& level) {
  int count = 0;
  for (const ShipsCollectionData& fleet : level.EnemyShips()) count += static_cast<int>(fleet.Ships().size());
  return count;
}

// The first of equally big fleets wins, and a level without fleets gives an empty string.
std::string LargestFleet(const LevelSettings& level) {
  const std::vector<std::string>* largest = nullptr;
  for (const ShipsCollectionData& fleet : level.EnemyShips()) {
    if (!largest || fleet.Ships().size() > largest->size()) largest = &fleet.Ships();
  }
  std::string joined;
  for (std::size_t i = 0; largest && i < largest->size(); ++i) {
    if (i > 0) joined += PlayerData::SEPARATOR;
    joined += (*largest)[i];
  }
  return joined;
}

}  // namespace

LevelChoice LargestLevel() {
  LevelChoice best;
  for (auto* collection : engine::AssetDatabase::LoadAll<ConfigSceneCollection>()) {
    for (const ConfigSceneData& scene : collection->scenes) {
      const LevelSettings* level = scene.SettingsAs<LevelSettings>();
      const FieldData* field = level ? level->GetFieldData() : nullptr;
      if (!field) continue;
      LevelChoice candidate{scene.SceneName(), field->Size().x * field->Size().y, EnemyShipCount(*level),
                            LargestFleet(*level)};
      // A 10 x 10 field beats a 9 x 11 one (100 cells to 99) whatever their ships; a full tie
      // keeps the earlier scene.
      if (candidate.cells > best.cells || (candidate.cells == best.cells && candidate.ships > best.ships)) {
        best = candidate;
      }
    }
  }
  return best;
}

}  // namespace bench
