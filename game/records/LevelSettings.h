#pragma once
// One level's settings: field geometry, pool ids of environment, character and weather, the
// coin reward, one enemy fleet per stage (their count is the number of stages) and the
// opponent's behaviour.
//   {"type": "LevelSettings", "name": "A1", "fieldData": "Field10", "environmentID": "Islands",
//    "characterID": "Captain", "weatherID": "Clear", "reward": 50,
//    "ships": [{"ships": ["Boat1", "Boat2"]}], "aiSettings": {"type": "Random", ...}}

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/records/AIData.h"
#include "game/records/FieldData.h"
#include "game/records/ShipsCollectionData.h"

class LevelSettings : public engine::Asset {
 public:
  // Null only when the content names no field (refused by validation).
  FieldData* GetFieldData() const;
  const std::string& EnvironmentID() const { return environmentID; }
  const std::string& CharacterID() const { return characterID; }
  const std::string& WeatherID() const { return weatherID; }
  int Reward() const { return reward; }
  const std::vector<ShipsCollectionData>& EnemyShips() const { return ships; }
  const AIData& AiSettings() const { return aiSettings; }

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

  std::string fieldDataName;
  std::string environmentID;
  std::string characterID;
  std::string weatherID;
  int reward = 0;  // coins, 0..1000000
  std::vector<ShipsCollectionData> ships;
  AIData aiSettings;

 private:
  mutable engine::Ref<FieldData> fieldData;
};
