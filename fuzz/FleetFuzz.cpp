// The player's fleet string, whatever a damaged or edited store holds under PLAYER_SHIPS: the
// fleet reads, counts and grows without crashing, and what it reads is what is stored.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/ships/PlayerData.h"

using salvo_fuzz::Check;

namespace {

// Rebuilds the stored form with a separator between ships and none before the first. Empty entries
// keep their separators, and an empty list gives the empty string.
std::string Joined(const std::vector<std::string>& ships) {
  std::string fleet;
  for (std::size_t i = 0; i < ships.size(); ++i) fleet += (i > 0 ? std::string(1, PlayerData::SEPARATOR) : "") + ships[i];
  return fleet;
}

// Gives each input its own store, so a ship added in one run cannot show up in the next.
void UseFreshStoreHolding(const std::string& fleet) {
  engine::EngineRuntime::Reset();
  engine::AssetDatabase::SetContentRoot(salvo_fuzz::kNoContentFolder);
  engine::AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
  auto store = std::make_unique<engine::MemoryStore>();
  store->SetString(PlayerData::Key, fleet);
  engine::PreferenceStore::Install(std::move(store));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  salvo_fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string stored = salvo_fuzz::Text(data, size);
  UseFreshStoreHolding(stored);
  PlayerData fleet;
  const std::vector<std::string> ships = fleet.Ships();
  // Splitting must lose nothing: for a text with doubled or trailing separators, Ships has to
  // return the empty entries as well.
  Check(Joined(ships) == stored, "the fleet read is the fleet stored");
  Check(fleet.ShipsCount() == static_cast<int>(ships.size()), "the count is the number of ships read");
  Check(fleet.HasShips() == !stored.empty(), "only the empty string is the empty fleet");

  fleet.AddShip("Boat1A");
  const std::vector<std::string> grown = fleet.Ships();
  // The emptiness test comes first because back() on an empty vector is undefined.
  Check(!grown.empty() && grown.back() == "Boat1A", "an added ship ends the fleet");
  // Reads the store straight after AddShip, with no save call between, under the Instant save type
  // set above.
  Check(engine::PreferenceStore::Current().GetString(PlayerData::Key) == Joined(grown), "the store holds the fleet");
  // Removal is only exercised for crashes; no property is checked after it. The name comes from
  // the list read before the addition and may be an empty string.
  if (!ships.empty()) fleet.RemoveShip(ships.front());
  engine::PreferenceStore::Install(nullptr);
  return 0;
}
