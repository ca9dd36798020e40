/*
 * Drives the fog over two fields of 4 x 3 cells through game events and checks what cells, tiles,
 * markers and ships show afterwards. Starting the level leaves both fields revealed, and the fight
 * event covers the enemy field again. Target updates, shot results and sinkings then act on single
 * cells, while ships are hidden or shown from the cells still covered. The order of calls matters:
 * the list of hidden ships follows at a physics step, and a ship's visual reaches its final scale
 * only once the tweens have run.
 */
#include <functional>
#include <memory>
#include "engine/assets/AssetDatabase.h"
#include "game/records/ShipData.h"
#include "tests/game/battle/FogFixture.h"

using namespace fog_test;
using Strings = std::vector<std::string>;

namespace {

// Hiding shrinks the visual to zero scale, so this holds only once the tween has finished, not
// while the ship is still shrinking.
bool Hidden(const ShipController* ship) { return ship->visual->GetTransform().LocalScale() == engine::Vector3::Zero(); }

}  // namespace

// Runs before StartLevel, so it sees the state cells are created in: covered on both sides, with
// the marker at its lower height.
TEST_F(FogTest, NewCellsAreCoveredAndShowTheirDefaultLooks) {
  CellParts parts = Parts(enemy, 1, 2);
  EXPECT_FALSE(parts.fog->IsRevealed());
  EXPECT_FALSE(parts.FogParameter());
  EXPECT_FALSE(parts.MarkerShown());
  EXPECT_FLOAT_EQ(parts.MarkerY(), MarkerHeight);
  EXPECT_EQ(parts.Look(), "default");
  EXPECT_EQ(parts.tile->MaterialColor(), TileDefault);
  // Two fields of 4 x 3 cells give 24 fogs, and the enemy's share is 12.
  EXPECT_EQ(fogs->Fogs().size(), 24u);
  EXPECT_EQ(fogs->CoveredCells(enemy).size(), 12u);
}

TEST_F(FogTest, FightCoversTheOpponentsFieldAndHidesItsShipsAtTheNextPhysicsStep) {
  ShipController* own = MakeShip(human, 0, 0, 2);
  ShipController* foe = MakeShip(enemy, 1, 1, 3);
  StartLevel();
  EXPECT_EQ(CountCells(human, true), 12);
  EXPECT_EQ(CountCells(enemy, true), 12);
  EXPECT_TRUE(fogs->Fogs().empty());
  // The fog parameter is true for a revealed cell, and the marker then sits higher by RevealedGap;
  // the fight puts both back.
  EXPECT_TRUE(Parts(enemy, 0, 0).FogParameter());
  EXPECT_FLOAT_EQ(Parts(enemy, 0, 0).MarkerY(), MarkerHeight + RevealedGap);
  PhysicsSteps();
  EXPECT_TRUE(own->IsVisible());
  EXPECT_TRUE(foe->IsVisible());

  Raise(EventsGame::OnFightPressed);
  EXPECT_EQ(CountCells(enemy, false), 12);
  EXPECT_EQ(CountCells(human, true), 12);
  EXPECT_EQ(fogs->Fogs().size(), 12u);
  CellParts covered = Parts(enemy, 0, 0);
  EXPECT_FALSE(covered.FogParameter());
  EXPECT_FLOAT_EQ(covered.MarkerY(), MarkerHeight);
  // The first entry comes from the level start and the second from the fight, which shows that the
  // cell was told once for each.
  EXPECT_EQ(Changes(covered.cell), (Strings{"revealed", "covered"}));

  // The fight only covers cells. Which ships lie under them is worked out in the physics step, so
  // the list is read after it.
  PhysicsSteps();
  ASSERT_EQ(fogs->HiddenShips().size(), 1u);
  EXPECT_EQ(fogs->HiddenShips()[0].Get(), foe);
  // Told once: a hide restarted at every step would never reach zero.
  Tweens();
  EXPECT_TRUE(Hidden(foe));
  EXPECT_TRUE(own->IsVisible());
}

// The ship lies on (1, 1), (2, 1) and (3, 1). Uncovering both ends leaves the middle cell covered,
// and that alone keeps the whole ship hidden.
TEST_F(FogTest, AShipShowsOnlyWhenItsLastCoveredCellIsUncovered) {
  ShipController* foe = MakeShip(enemy, 1, 1, 3);
  StartLevel();
  Raise(EventsGame::OnFightPressed);
  PhysicsSteps();
  Shoot(enemy->GetNodeAs<CellNode>(1, 1), true);
  Shoot(enemy->GetNodeAs<CellNode>(3, 1), true);
  PhysicsSteps();
  Tweens();
  EXPECT_TRUE(Hidden(foe));
  // Two of the twelve covered cells were shot open, which leaves ten.
  EXPECT_EQ(fogs->Fogs().size(), 10u);

  // A miss uncovers a cell just as a hit does, so the ship's last cover goes whatever the result
  // was.
  Shoot(enemy->GetNodeAs<CellNode>(2, 1), false);
  PhysicsSteps();
  // The ship leaves the list at the physics step, before the tween has brought its visual back to
  // full scale.
  EXPECT_TRUE(fogs->HiddenShips().empty());
  Tweens();
  EXPECT_TRUE(foe->IsVisible());
  // A shown ship is not told again: its scale stays exactly one.
  PhysicsSteps();
  EXPECT_TRUE(foe->IsVisible());
}

// The fog keeps its boxes between physics steps; moving the field or changing a fog's box
// must still be seen at the next step.
TEST_F(FogTest, HidingFollowsAMovedFieldAndAResizedFog) {
  ShipController* foe = MakeShip(enemy, 1, 1, 3);
  StartLevel();
  Raise(EventsGame::OnFightPressed);
  PhysicsSteps();
  ASSERT_EQ(fogs->HiddenShips().size(), 1u);

  // Only the field moves. The ship stays where it was, so none of the covered cells lies over it
  // any more.
  enemy->GetTransform().SetPosition({20, 0, 10});
  PhysicsSteps();
  EXPECT_TRUE(fogs->HiddenShips().empty());
  enemy->GetTransform().SetPosition({20, 0, 0});
  PhysicsSteps();
  ASSERT_EQ(fogs->HiddenShips().size(), 1u);

  // A ship beside the field is clear of its fogs until the edge cell's fog grows over it.
  ShipController* beside = MakeShip(enemy, 0, 1, 1);
  beside->GetTransform().SetPosition(beside->GetTransform().Position() + engine::Vector3{-1.5f, 0, 0});
  PhysicsSteps();
  ASSERT_EQ(fogs->HiddenShips().size(), 1u);
  auto* edge = static_cast<engine::BoxCollider*>(Parts(enemy, 0, 1).fog->collider.Get());
  // A box 4 wide reaches 2 to each side of its centre, which is more than the 1.5 the ship was
  // pushed away from its cell.
  edge->SetSize({4, 4, 4});
  PhysicsSteps();
  EXPECT_EQ(fogs->HiddenShips().size(), 2u);
  // Shrinking the box again must also be noticed, so a box kept from the step before may not be
  // reused here.
  edge->SetSize(engine::Vector3::One());
  PhysicsSteps();
  ASSERT_EQ(fogs->HiddenShips().size(), 1u);
  EXPECT_EQ(fogs->HiddenShips()[0].Get(), foe);
}

// The same event marks and unmarks: each update flips the cell it carries, so two in a row bring
// back the default look.
TEST_F(FogTest, TargetUpdateTogglesTheCellsMarkAndTileColour) {
  StartLevel();
  CellParts parts = Parts(enemy, 2, 0);
  Raise(EventsGame::OnTargetUpdate, parts.cell);
  EXPECT_TRUE(parts.cell->IsTargeted());
  EXPECT_TRUE(parts.MarkerShown());
  EXPECT_EQ(parts.tile->MaterialColor(), TileTargeted);

  Raise(EventsGame::OnTargetUpdate, parts.cell);
  EXPECT_FALSE(parts.cell->IsTargeted());
  EXPECT_FALSE(parts.MarkerShown());
  EXPECT_EQ(parts.tile->MaterialColor(), TileDefault);
  // No fight is raised here, so there is no "covered" entry between the level start and the two
  // flips.
  EXPECT_EQ(Changes(parts.cell), (Strings{"revealed", "targeted", "untargeted"}));
  EXPECT_EQ(Parts(enemy, 1, 0).cell->IsTargeted(), false);
}

TEST_F(FogTest, AShotResultUntargetsRevealsAndMarksTheTargetCell) {
  struct Case {
    bool hit;
    ECellState state;
    const char* look;
  };
  for (const Case& c : {Case{true, ECellState::Hitted, "hit"}, Case{false, ECellState::Missed, "miss"}}) {
    SCOPED_TRACE(c.look);
    // Each case needs an untouched field, so the fixture is rebuilt by hand inside the loop, also
    // for the first case.
    TearDown();
    SetUp();
    StartLevel();
    Raise(EventsGame::OnFightPressed);
    CellParts parts = Parts(enemy, 3, 2);
    Raise(EventsGame::OnTargetUpdate, parts.cell);
    Shoot(parts.cell, c.hit);
    EXPECT_FALSE(parts.cell->IsTargeted());
    EXPECT_TRUE(parts.cell->IsRevealed());
    EXPECT_EQ(parts.cell->State(), c.state);
    EXPECT_FALSE(parts.MarkerShown());
    EXPECT_TRUE(parts.FogParameter());
    EXPECT_EQ(parts.Look(), c.look);
    EXPECT_FALSE(fogs->IsCovered(parts.fog));
    // The order is part of the check: the mark goes first, then the cell is revealed, and only
    // then does it get its state.
    EXPECT_EQ(Changes(parts.cell), (Strings{"revealed", "covered", "targeted", "untargeted", "revealed",
                                            "state " + std::to_string(static_cast<int>(c.state))}));
    // Only that cell changed.
    EXPECT_EQ(CountCells(enemy, true), 1);
    EXPECT_EQ(Parts(enemy, 3, 1).Look(), "default");
  }
}

TEST_F(FogTest, ASunkShipsRingIsMarkedMissedAndKeepsEarlierResults) {
  // A two-deck ship in the corner (0, 0)-(1, 0): its ring is (0, 1), (1, 1), (2, 0), (2, 1).
  ShipController* foe = MakeShip(enemy, 0, 0, 2);
  StartLevel();
  Raise(EventsGame::OnFightPressed);
  CellNode* hitBefore = enemy->GetNodeAs<CellNode>(2, 0);
  CellNode* revealedEmpty = enemy->GetNodeAs<CellNode>(1, 1);
  CellNode* coveredHit = enemy->GetNodeAs<CellNode>(0, 1);
  CellNode* covered = enemy->GetNodeAs<CellNode>(2, 1);
  Shoot(hitBefore, true);
  revealedEmpty->Reveal();
  Shoot(coveredHit, true);
  // Covers the cell again while it keeps its hit, to show that an earlier result is kept because
  // of the state and not because the cell is open.
  coveredHit->SetIsRevealed(false);

  // The sinking is reported directly on the enemy side's event, without damaging the ship, so only
  // the reaction to the report is tested.
  data->Player(1)->onShipsDestroyed.Invoke(data->Player(1), foe);

  EXPECT_EQ(hitBefore->State(), ECellState::Hitted);
  EXPECT_EQ(coveredHit->State(), ECellState::Hitted);
  EXPECT_EQ(revealedEmpty->State(), ECellState::Missed);
  EXPECT_EQ(covered->State(), ECellState::Missed);
  EXPECT_TRUE(covered->IsRevealed());
  EXPECT_EQ(Parts(enemy, 2, 1).Look(), "miss");
  // The ring cell is revealed before it is marked; state 1 is the number of Missed.
  EXPECT_EQ(Changes(covered), (Strings{"revealed", "covered", "revealed", "state 1"}));
  EXPECT_EQ(Changes(revealedEmpty).back(), "state 1");
  // The wreck's own cells close as hit, so no shot goes there; the cells beyond the ring
  // are untouched.
  for (CellNode* cell : {enemy->GetNodeAs<CellNode>(0, 0), enemy->GetNodeAs<CellNode>(1, 0)}) {
    EXPECT_TRUE(cell->IsRevealed()) << field_test::Where(cell);
    EXPECT_EQ(cell->State(), ECellState::Hitted) << field_test::Where(cell);
  }
  for (CellNode* cell : {enemy->GetNodeAs<CellNode>(3, 0), enemy->GetNodeAs<CellNode>(0, 2)}) {
    EXPECT_FALSE(cell->IsRevealed()) << field_test::Where(cell);
  }
  // Six cells are open: the ship's own two and the four of its ring, among them the hit cell that
  // had been covered again.
  EXPECT_EQ(CountCells(enemy, true), 6);
  // A shot that was in flight when the ship sank lands as a miss and leaves the hit shown.
  Shoot(enemy->GetNodeAs<CellNode>(0, 0), false);
  EXPECT_EQ(enemy->GetNodeAs<CellNode>(0, 0)->State(), ECellState::Hitted);
}

TEST_F(FogTest, ASunkShipsRingLeavesTheCellsOfALivingShipPlacedCloseByOpen) {
  ShipController* foe = MakeShip(enemy, 0, 0, 2);
  auto afloat = std::make_unique<ShipData>();
  // Health above zero makes the neighbour a living ship, which is what protects its cell from
  // being marked.
  afloat->health = 1.0f;
  ShipData* data1 = engine::AssetDatabase::Adopt(std::move(afloat));
  ShipController* neighbour = nullptr;
  {
    // The ship gets its record inside the batch that creates it, so the record is in place when
    // the batch ends.
    engine::LifecycleBatch batch;
    neighbour = MakeShip(enemy, 2, 0, 1);
    neighbour->data = data1;
  }
  StartLevel();
  // The neighbour is put on the enemy side's list before the sinking is reported. Its cell (2, 0)
  // lies in the ring of the ship on (0, 0)-(1, 0).
  data->Player(1)->AddShips({neighbour});
  Raise(EventsGame::OnFightPressed);
  data->Player(1)->onShipsDestroyed.Invoke(data->Player(1), foe);
  EXPECT_EQ(enemy->GetNodeAs<CellNode>(2, 0)->State(), ECellState::None) << "the neighbour's cell";
  EXPECT_EQ(enemy->GetNodeAs<CellNode>(2, 1)->State(), ECellState::Missed);
}

TEST_F(FogTest, AShotOutsideEveryFieldChangesNothing) {
  StartLevel();
  Raise(EventsGame::OnFightPressed);
  // Drops the entries made by the level start and the fight, so any line found later must come
  // from the shot.
  log.Clear();
  auto* ammo = engine::SceneObject::Create("Ball")->AddComponent<BaseAmmoController>();
  ammo->Launch({10, 0, 0});
  Raise(EventsGame::OnAmmoHit, static_cast<BaseAmmoController*>(ammo));
  EXPECT_EQ(CountCells(enemy, false), 12);
  EXPECT_TRUE(log.Lines().empty());
}

namespace fog_test {
namespace {

// Steps whose inputs are those of the last one skip the search; a ship that moves, grows or
// is switched off between steps (with nothing added or removed in the scene) must still be
// seen at the next step.
TEST_F(FogTest, HidingFollowsShipsThatChangeBetweenStillSteps) {
  struct Case {
    const char* change;
    std::function<void(ShipController& foe, ShipController& beside)> apply;
    // Number of ships expected in the hidden list after the change; it is 1 before it, the ship on
    // the field.
    std::size_t hidden;
  };
  const Case cases[] = {
      {"nothing", [](ShipController&, ShipController&) {}, 1},
      {"the hidden ship sails off the field",
       [](ShipController& foe, ShipController&) { foe.GetTransform().SetPosition({20, 0.2f, 20}); }, 0},
      {"the ship beside grows over the field",
       [](ShipController&, ShipController& beside) {
         // Along x the collider now reaches 2 from its centre, past the 1.5 shift, so the ship
         // touches the covered cells without moving.
         static_cast<engine::BoxCollider*>(beside.Collider())->SetSize({4, 0.4f, 0.8f});
       },
       2},
      {"the ship beside moves onto the field",
       [](ShipController&, ShipController& beside) {
         // Takes back the shift of -1.5 made in the setup below, which puts the ship on its cell
         // again.
         beside.GetTransform().SetPosition(beside.GetTransform().Position() + engine::Vector3{1.5f, 0, 0});
       },
       2},
      {"the hidden ship's collider is switched off",
       [](ShipController& foe, ShipController&) { foe.Collider()->SetEnabled(false); }, 0},
  };
  for (const Case& c : cases) {
    // The first case uses the scene the test framework has already set up; the later ones need a
    // fresh one.
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    ShipController* foe = MakeShip(enemy, 1, 1, 3);
    ShipController* beside = MakeShip(enemy, 0, 1, 1);
    beside->GetTransform().SetPosition(beside->GetTransform().Position() + engine::Vector3{-1.5f, 0, 0});
    StartLevel();
    Raise(EventsGame::OnFightPressed);
    PhysicsSteps();
    // The second call repeats the search with unchanged inputs, so the change that follows meets a
    // fog that has already been standing still.
    PhysicsSteps();
    ASSERT_EQ(fogs->HiddenShips().size(), 1u) << c.change;
    c.apply(*foe, *beside);
    PhysicsSteps();
    EXPECT_EQ(fogs->HiddenShips().size(), c.hidden) << c.change;
  }
}

}  // namespace
}  // namespace fog_test
