/*
 * Checks the player's fleet, which is kept as a single string preference, PLAYER_SHIPS, with the
 * ship ids joined by "$". The tests compare the fleet's parsed list and count with the raw text in
 * the store and with the values observers receive. Reading an unset fleet makes a new player's
 * first ship, which needs a measured catalogue. Tests that want another fleet therefore write the
 * store before their first call on Fleet(), or set the value afterwards.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "framework/prefs/PrefsString.h"
#include "tests/game/meta/MetaFixture.h"

using Strings = std::vector<std::string>;

namespace meta_test {
namespace {

class PlayerDataTest : public MetaFixture {};

TEST_F(PlayerDataTest, ANewPlayerStartsWithOneSeededRandomOneDeckShip) {
  engine::Random::Seed(5);
  const std::string expected = manager->GetRandomShip(1);
  // Seeded again so that the fleet's own draw repeats the one above. The first read of the fleet,
  // on the next line, is what draws.
  engine::Random::Seed(5);
  EXPECT_EQ(Fleet().ShipsCount(), 1);
  EXPECT_EQ(Fleet().Ships(), (Strings{expected}));
  EXPECT_EQ(store->GetString("PLAYER_SHIPS", "<none>"), expected);
}

// Whatever touches the fleet first, a new player ends up with one one-deck ship: a read
// before the catalogue is measured stores nothing, and a holder that registered the key
// without a default does not leave the fleet empty.
TEST_F(PlayerDataTest, ANewPlayerGetsOneOneDeckShipWhoeverTouchesTheFleetFirst) {
  engine::SceneObject::Destroy(&manager->GetSceneObject());
  Frames(1);
  EXPECT_EQ(Fleet().PlayerShips(), nullptr);
  EXPECT_EQ(Fleet().ShipsCount(), 0);
  EXPECT_FALSE(store->HasKey("PLAYER_SHIPS"));
  EXPECT_TRUE(log.Contains(PlayerData::kNoFirstShip));

  // Registers the key with no default before the catalogue exists. The fleet must take over this
  // very object and still fill it.
  Zarn::HandyPrefs::PrefsString* early = Zarn::HandyPrefs::PrefsString::Create("PLAYER_SHIPS");
  manager = engine::SceneObject::Create("Ships")->AddComponent<ShipsManager>();
  manager->shipsCollection = collection;
  manager->Init();
  ASSERT_EQ(Fleet().ShipsCount(), 1);
  EXPECT_EQ(Fleet().PlayerShips(), early);
  // The draw is not seeded here, so the ship only has to be one of the one-deck ids.
  const Strings smallest = manager->GetShips(1);
  EXPECT_NE(std::find(smallest.begin(), smallest.end(), Fleet().Ships().front()), smallest.end());
  EXPECT_EQ(store->GetString("PLAYER_SHIPS", "<none>"), Fleet().Ships().front());
}

TEST_F(PlayerDataTest, AStoredFleetIsReadAsItStands) {
  store->SetString("PLAYER_SHIPS", "ShipA$ShipB");
  EXPECT_TRUE(Fleet().HasShips());
  EXPECT_EQ(Fleet().Ships(), (Strings{"ShipA", "ShipB"}));
  EXPECT_EQ(Fleet().ShipsCount(), 2);
}

struct EditCase {
  const char* before;
  bool add;  // else remove
  const char* id;
  const char* after;
  Strings ships;
};

// Removing takes out the first match only: "ShipA$ShipB$ShipA" less ShipA leaves "ShipB$ShipA". An
// empty text means no ships, not one ship with an empty id.
TEST_F(PlayerDataTest, AddAndRemoveKeepTheSeparatedFormat) {
  const EditCase cases[] = {
      {"", true, "ShipB", "ShipB", {"ShipB"}},
      {"ShipA", true, "ShipB", "ShipA$ShipB", {"ShipA", "ShipB"}},
      {"ShipA$ShipB$ShipA", false, "ShipA", "ShipB$ShipA", {"ShipB", "ShipA"}},
      {"ShipA$ShipB", false, "ShipC", "ShipA$ShipB", {"ShipA", "ShipB"}},
      {"ShipA", false, "ShipA", "", {}},
  };
  for (const EditCase& c : cases) {
    Fleet().PlayerShips()->SetValue(c.before);
    if (c.add) {
      Fleet().AddShip(c.id);
    } else {
      Fleet().RemoveShip(c.id);
    }
    SCOPED_TRACE(std::string(c.before) + (c.add ? " + " : " - ") + c.id);
    EXPECT_EQ(store->GetString("PLAYER_SHIPS", "<none>"), c.after);
    EXPECT_EQ(Fleet().Ships(), c.ships);
    EXPECT_EQ(Fleet().ShipsCount(), static_cast<int>(c.ships.size()));
    EXPECT_EQ(Fleet().HasShips(), !c.ships.empty());
  }
}

TEST_F(PlayerDataTest, ObserversSeeOnlyFinishedFleets) {
  store->SetString("PLAYER_SHIPS", "Old");
  Strings seen;
  Fleet().PlayerShips()->OnValueChanged.Add([&seen](const std::string&, const std::string& v) { seen.push_back(v); });
  Fleet().StoreShips({"A", "B", "C"});
  // Three ships stored at once give one notification, with no partial "A" or "A$B" before it.
  EXPECT_EQ(seen, (Strings{"A$B$C"}));
  seen.clear();
  Fleet().AddShip("D");
  EXPECT_EQ(seen, (Strings{"A$B$C$D"}));
  seen.clear();
  Fleet().RemoveShip("B");
  EXPECT_EQ(seen, (Strings{"A$C$D"}));
}

TEST_F(PlayerDataTest, TheFleetValueIsTheSharedRegisteredOne) {
  EXPECT_EQ(Fleet().PlayerShips(), Zarn::HandyPrefs::PrefsString::Create("PLAYER_SHIPS"));
}

}  // namespace
}  // namespace meta_test
