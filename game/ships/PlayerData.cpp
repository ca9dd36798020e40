#include "game/ships/PlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "framework/prefs/HandyPrefsManager.h"
#include "game/ships/ShipsManager.h"

using Zarn::HandyPrefs::PrefsString;

namespace {

// The default is drawn only when the value is about to be made, so an existing value costs
// no random draw.
std::string NewPlayerFleet() {
  ShipsManager* catalogue = ShipsManager::Instance();
  return catalogue ? catalogue->GetRandomShip(1) : std::string{};
}

}  // namespace

PrefsString* PlayerData::PlayerShips() {
  if (playerShips) return playerShips.Get();
  Zarn::HandyPrefs::HandyPrefsManager* registry = Zarn::HandyPrefs::HandyPrefsManager::Instance();
  if (!registry) return nullptr;
  if (engine::PreferenceStore::Current().HasKey(Key)) {
    playerShips = PrefsString::Create(Key);
    return playerShips.Get();
  }
  // A new player. The value's first read stores its default, so nothing reads it before the
  // catalogue can name the first ship; another holder may have registered the key with an
  // empty default, which the first ship then replaces.
  const std::string first = NewPlayerFleet();
  if (first.empty()) {
    engine::Log::Warning(kNoFirstShip);
    return nullptr;
  }
  PrefsString* value = PrefsString::Create(Key, first);
  if (value && value->Value().empty()) value->SetValue(first);
  playerShips = value;
  return value;
}

std::string PlayerData::Fleet() {
  PrefsString* value = PlayerShips();
  return value ? value->Value() : std::string{};
}

void PlayerData::Write(const std::string& fleet) {
  if (PrefsString* value = PlayerShips()) value->SetValue(fleet);
}

bool PlayerData::HasShips() { return !Fleet().empty(); }

std::vector<std::string> PlayerData::Ships() {
  const std::string fleet = Fleet();
  std::vector<std::string> ships;
  if (fleet.empty()) return ships;
  std::size_t start = 0;
  for (std::size_t at = fleet.find(SEPARATOR); at != std::string::npos; at = fleet.find(SEPARATOR, start)) {
    ships.push_back(fleet.substr(start, at - start));
    start = at + 1;
  }
  ships.push_back(fleet.substr(start));
  return ships;
}

int PlayerData::ShipsCount() {
  const std::string fleet = Fleet();
  if (fleet.empty()) return 0;
  return static_cast<int>(std::count(fleet.begin(), fleet.end(), SEPARATOR)) + 1;
}

void PlayerData::AddShip(const std::string& shipID) {
  std::string fleet = Fleet();
  if (!fleet.empty()) fleet += SEPARATOR;
  Write(fleet + shipID);
}

void PlayerData::RemoveShip(const std::string& shipID) {
  std::vector<std::string> ships = Ships();
  auto first = std::find(ships.begin(), ships.end(), shipID);
  if (first != ships.end()) ships.erase(first);
  StoreShips(ships);
}

void PlayerData::StoreShips(const std::vector<std::string>& ships) {
  std::string fleet;
  for (std::size_t i = 0; i < ships.size(); ++i) {
    if (i > 0) fleet += SEPARATOR;
    fleet += ships[i];
  }
  Write(fleet);
}
