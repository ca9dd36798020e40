/*
 * Reads one level's record, with its enemy fleets and opponent settings nested inside, and then
 * checks that the parts a level needs are named. The field is read as a name and looked up on the
 * first GetFieldData call.
 */
#include "game/records/LevelSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"

FieldData* LevelSettings::GetFieldData() const {
  if (!fieldData && !fieldDataName.empty()) fieldData = engine::AssetDatabase::FindAs<FieldData>(fieldDataName);
  return fieldData.Get();
}

void LevelSettings::Read(engine::ContentReader& reader) {
  reader.ReadReference("fieldData", fieldDataName, "FieldData");
  reader.Read("environmentID", environmentID);
  reader.Read("characterID", characterID);
  reader.Read("weatherID", weatherID);
  // Coins add up in a 32-bit count over many levels.
  reader.Read("reward", reward, 0, 1000000);
  // The fleet record has no Read of its own, so its list is read and finished here. Fleets are
  // appended in content order.
  reader.ReadObjects("ships", [this](engine::ContentReader& r, std::size_t) {
    ShipsCollectionData fleet;
    r.Read("ships", fleet.ships);
    r.Finish();
    ships.push_back(std::move(fleet));
  });
  // AIData::Read finishes this nested reader itself.
  reader.ReadObject("aiSettings", [this](engine::ContentReader& r) { aiSettings.Read(r); });
}

void LevelSettings::Validate(engine::ContentProblems& problems) const {
  if (fieldDataName.empty()) problems.Add(SourcePath(), "/fieldData", "a level needs a field");
  if (ships.empty()) problems.Add(SourcePath(), "/ships", "a level needs at least one enemy fleet");
  for (std::size_t i = 0; i < ships.size(); ++i) {
    // The index goes into the path: an empty second fleet is reported at /ships/1/ships.
    if (ships[i].ships.empty()) problems.Add(SourcePath(), "/ships/" + std::to_string(i) + "/ships", "an empty fleet");
  }
  const std::pair<const char*, const std::string*> ids[] = {
      {"/environmentID", &environmentID}, {"/characterID", &characterID}, {"/weatherID", &weatherID}};
  for (const auto& [path, id] : ids) {
    if (id->empty()) problems.Add(SourcePath(), path, "missing pool id");
  }
}
