/*
 * Drives the turn loop through simulated time with bare sides and checks which turn calls and
 * events happen, in which order and after what wait. The manager tests hook the sides' and the
 * manager's events to one journal, start the loop, advance time, declare ready-end and then
 * compare the journal with the expected sequence. Init has to come before StartTurn, since it
 * supplies the turn order and the delays. The last tests use the turn order directly, with no
 * manager or clock, to check sorting, queue replacement and the handling of null or deleted sides.
 */
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/PlayerTypeTurnOrder.h"
#include "game/battle/TurnManager.h"
#include "game/battle/PlayerEntity.h"
#include "game/ships/IShipPlacer.h"
#include "tests/support/EngineTest.h"

using engine::LogLevel;
using engine::SceneObject;
using engine::Time;
using engine::Vector2;

namespace {

// A snapshot taken while the event is being raised. Hook count, turn flag and current side all
// change soon afterwards, so they can't be read once the frames have run.
struct JournalEntry {
  std::string what;
  float time;
  std::int64_t frame;
  std::size_t readyEndHooks;  // handlers on the side's onReadyEnd at that moment
  bool turnContinues;
  bool isCurrent;
};

constexpr float kFrame = 1.0f / 60.0f;

// Sides without field, ships or placer: the turn loop sees only their type, their turn calls
// and their events. Each is named for the journal.
class Sides {
 public:
  PlayerEntity* Add(const std::string& name, EPlayerType type) {
    owned.push_back(std::make_unique<PlayerEntity>(nullptr, type, std::vector<ShipController*>{}, nullptr, nullptr));
    names.emplace_back(owned.back().get(), name);
    return owned.back().get();
  }
  // Deletes the side, as the level's end deletes its record's sides.
  void Delete(PlayerEntity* side) {
    // Destroys the side at once, leaving the caller's pointer dangling; tests use this while the
    // manager or an order still has the side queued.
    std::erase_if(owned, [side](const std::unique_ptr<PlayerEntity>& p) { return p.get() == side; });
  }
  // Compares addresses without dereferencing them. Null, which an empty order returns, matches no
  // entry and gives "?".
  std::string NameOf(const PlayerEntity* side) const {
    for (const auto& [known, name] : names) {
      if (known == side) return name;
    }
    return "?";
  }

 private:
  std::vector<std::unique_ptr<PlayerEntity>> owned;
  std::vector<std::pair<const PlayerEntity*, std::string>> names;
};

class TurnManagerTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The manager must exist before any event is journalled, because Record asks it for the
    // current side.
    manager = SceneObject::Create("TurnManager")->AddComponent<TurnManager>();
    human = AddSide("Human", EPlayerType::Human);
    enemy = AddSide("Enemy", EPlayerType::AI);
    manager->onTurnStarted.Add([this](PlayerEntity* o) { Record("started", o); });
    manager->onTurnEnded.Add([this](PlayerEntity* o) { Record("ended", o); });
  }

  // The side's own turn calls are journalled through its events, which it raises inside them.
  PlayerEntity* AddSide(const std::string& name, EPlayerType type) {
    PlayerEntity* side = sides.Add(name, type);
    side->onTurnStarted.Add([this](PlayerEntity* o) { Record("StartTurn", o); });
    side->onTurnEnded.Add([this](PlayerEntity* o) { Record("EndTurn", o); });
    return side;
  }

  // The first delay is the wait before a turn starts, the second the wait between ready-end and
  // the turn's end. The direction is set after Init because before it there is no order to take
  // the setting.
  void Init(Vector2 delays, bool ascending = true) {
    manager->Init(std::make_unique<PlayerTypeTurnOrder>(), delays);
    manager->SetAscendingOrder(ascending);
  }

  // Every started turn declares ready-end at once, inside onTurnStarted.
  void AutoReady() {
    // Turns then last just the end delay, so whole cycles run without the test ending each turn by
    // hand.
    manager->onTurnStarted.Add([](PlayerEntity* o) { o->ReadyEnd(); });
  }

  void Record(const std::string& what, PlayerEntity* o) {
    journal.push_back({sides.NameOf(o) + "." + what, Time::GameTime(), Time::FrameCount(), o->onReadyEnd.Count(),
                       o->IsTurnContinues(), manager->Current() == o});
  }

  std::vector<std::string> What() const {
    std::vector<std::string> out;
    for (const JournalEntry& e : journal) out.push_back(e.what);
    return out;
  }
  // Lists one name per turn the manager announced, so "Human.started" gives "Human" while
  // "Human.StartTurn" is skipped. The name is cut at the first dot, so side names must not contain
  // one.
  std::vector<std::string> Started() const {
    std::vector<std::string> out;
    for (const JournalEntry& e : journal) {
      if (e.what.ends_with(".started")) out.push_back(e.what.substr(0, e.what.find('.')));
    }
    return out;
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const JournalEntry& e : journal) n += e.what == what ? 1 : 0;
    return n;
  }
  // Searches from the back, since a side may have several turns. After a miss it still has to
  // return a reference, so the journal must hold at least one entry.
  const JournalEntry& Last(const std::string& what) const {
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
      if (it->what == what) return *it;
    }
    ADD_FAILURE() << "no journal entry " << what;
    return journal.front();
  }

  // Runs frames until n turns have started in all.
  void PlayUntilStarted(std::size_t n) {
    // The count covers the whole journal, not just turns since the call: with one turn already
    // played, 5 waits for four more. A failed assertion leaves only this helper, and the calling
    // test goes on.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([this, n] { return Started().size() >= n; }, 600));
  }

  // The wait ended in the first frame at or after from + delay.
  static void ExpectWaited(float at, float from, float delay) {
    // With from 1.0 and delay 0.5, times from 1.4999 up to about 1.5168 pass: one frame of
    // lateness plus a small allowance for float rounding.
    EXPECT_GE(at, from + delay - 1e-4f);
    EXPECT_LT(at, from + delay + kFrame + 1e-4f);
  }

  Sides sides;
  TurnManager* manager = nullptr;
  PlayerEntity* human = nullptr;
  PlayerEntity* enemy = nullptr;
  std::vector<JournalEntry> journal;
};

TEST_F(TurnManagerTest, TurnsAlternateAfterTheStartAndEndDelaysInTheDocumentedStepOrder) {
  Init({0.5f, 1.0f});
  const float t0 = Time::GameTime();
  // The enemy is listed first, so a human opening shows that the order sorted the sides rather
  // than taking them as given.
  manager->StartTurn({enemy, human});
  EXPECT_TRUE(manager->IsTurnsStarted());
  EXPECT_EQ(manager->Current(), human);  // chosen at once, started after the delay
  // Far longer than the 0.5 start delay: the turn then stays open, because only a ready-end leads
  // to its end.
  Seconds(2.0);
  ASSERT_EQ(What(), (std::vector<std::string>{"Human.StartTurn", "Human.started"}));
  ExpectWaited(journal[0].time, t0, 0.5f);
  EXPECT_EQ(journal[0].readyEndHooks, 0u);  // the participant starts before the hook is made
  EXPECT_EQ(journal[1].readyEndHooks, 1u);  // and the hook is made before onTurnStarted
  EXPECT_EQ(journal[1].frame, journal[0].frame);

  const float t1 = Time::GameTime();
  human->ReadyEnd();
  // The hook is removed during ReadyEnd itself, not when the delayed end runs a second later.
  EXPECT_EQ(human->onReadyEnd.Count(), 0u);
  Seconds(2.0);
  ASSERT_EQ(What(), (std::vector<std::string>{"Human.StartTurn", "Human.started", "Human.EndTurn", "Human.ended",
                                              "Enemy.StartTurn", "Enemy.started"}));
  ExpectWaited(journal[2].time, t1, 1.0f);
  EXPECT_FALSE(journal[3].turnContinues);  // the participant's EndTurn ran first
  EXPECT_TRUE(journal[3].isCurrent);       // and the next turn is chosen after onTurnEnded
  // The next start delay counts from the end of the previous turn, so Enemy starts about 1.5 after
  // the ready-end, within the 2.0 played.
  ExpectWaited(journal[4].time, journal[2].time, 0.5f);
  EXPECT_EQ(manager->Current(), enemy);

  enemy->ReadyEnd();
  Seconds(2.0);
  EXPECT_EQ(Started(), (std::vector<std::string>{"Human", "Enemy", "Human"}));  // a new cycle, sorted again
}

// Each wait costs one frame even at zero delay, so starts and ends never share a frame: Human
// starts at f0 + 1 and ends at f0 + 2, Enemy starts at f0 + 3 and ends at f0 + 4.
TEST_F(TurnManagerTest, ZeroDelaysStillWaitOneFrameForEveryStartAndEnd) {
  Init({0.0f, 0.0f});
  AutoReady();
  const std::int64_t f0 = Time::FrameCount();
  manager->StartTurn({human, enemy});
  EXPECT_TRUE(journal.empty());
  Frames(4);
  EXPECT_EQ(Last("Human.StartTurn").frame, f0 + 1);
  EXPECT_EQ(Last("Human.EndTurn").frame, f0 + 2);
  EXPECT_EQ(Last("Enemy.StartTurn").frame, f0 + 3);
  EXPECT_EQ(Last("Enemy.EndTurn").frame, f0 + 4);
}

TEST_F(TurnManagerTest, DescendingOrderLetsTheEnemyOpen) {
  Init({0.1f, 0.1f}, false);
  EXPECT_FALSE(manager->AscendingOrder());
  AutoReady();
  manager->StartTurn({human, enemy});
  EXPECT_EQ(manager->Current(), enemy);
  // Four starts span two cycles of two sides, so the descending order is also checked when the
  // queue is rebuilt.
  PlayUntilStarted(4);
  EXPECT_EQ(Started(), (std::vector<std::string>{"Enemy", "Human", "Enemy", "Human"}));
}

// The first ReadyEnd takes the hook away, so the second schedules nothing. Human starts at about
// 0.2, is ready at 0.5 and ends at about 0.8, and Enemy starts at about 1.0; a doubled end would
// show up in the counts well before 2.5.
TEST_F(TurnManagerTest, ASecondReadyEndInOneTurnFindsNoHandler) {
  Init({0.2f, 0.3f});
  manager->StartTurn({human, enemy});
  Seconds(0.5);
  human->ReadyEnd();
  human->ReadyEnd();
  Seconds(2.0);
  EXPECT_EQ(Count("Human.EndTurn"), 1);
  EXPECT_EQ(Count("Human.ended"), 1);
  EXPECT_EQ(Count("Enemy.StartTurn"), 1);
}

TEST_F(TurnManagerTest, StoppingWhileAStartIsPendingDropsTheStart) {
  Init({0.5f, 0.5f});
  manager->StartTurn({human, enemy});
  // Half of the 0.5 start delay has passed, so the start is still pending when the loop stops.
  Seconds(0.25);
  manager->EndTurn();
  EXPECT_FALSE(manager->IsTurnsStarted());
  Seconds(3.0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TurnManagerTest, StoppingWhileAnEndIsPendingDropsTheEnd) {
  Init({0.1f, 0.5f});
  manager->StartTurn({human, enemy});
  Seconds(0.25);
  human->ReadyEnd();
  // Human became ready at 0.25 and its end is due at about 0.75, so stopping at 0.5 catches the
  // end still waiting.
  Seconds(0.25);
  manager->EndTurn();
  Seconds(3.0);
  EXPECT_EQ(What(), (std::vector<std::string>{"Human.StartTurn", "Human.started"}));
}

// The ending is announced at the ready-end itself, a whole end delay before the end, so that
// the next turn can be got ready meanwhile; a stopped loop has no next turn to announce.
TEST_F(TurnManagerTest, AReadyEndAnnouncesTheEndingOnlyWhileTheLoopRuns) {
  Init({0.1f, 0.5f});
  // Hooked only in this test, so the journals of the other tests hold no "ending" entries.
  manager->onTurnEnding.Add([this](PlayerEntity* o) { Record("ending", o); });
  manager->StartTurn({human, enemy});
  Seconds(0.25);
  const auto frame = Time::FrameCount();
  human->ReadyEnd();
  ASSERT_EQ(Count("Human.ending"), 1);
  EXPECT_EQ(Last("Human.ending").frame, frame);
  // The turn still counts as running when its ending is announced; EndTurn comes only after the
  // 0.5 delay.
  EXPECT_TRUE(Last("Human.ending").turnContinues);
  Seconds(1.0);
  EXPECT_EQ(What(), (std::vector<std::string>{"Human.StartTurn", "Human.started", "Human.ending", "Human.EndTurn",
                                              "Human.ended", "Enemy.StartTurn", "Enemy.started"}));
  manager->EndTurn();
  // Stopping left Enemy's turn open with its hook in place, so this ready-end still ends the turn
  // but announces no ending.
  enemy->ReadyEnd();
  Seconds(1.0);
  EXPECT_EQ(Count("Enemy.ending"), 0);
  EXPECT_EQ(Count("Enemy.ended"), 1);
}

// Stopping keeps both the open turn and the rest of the queue. The first cycle was Human, Enemy
// and only Human was taken, so the restart begins with Enemy; the newly given sides come in when
// that queue runs dry, giving Human, NextEnemy, Human.
TEST_F(TurnManagerTest, AStoppedTurnStillEndsOnReadyEndAndARestartServesTheQueuedSideFirst) {
  Init({0.1f, 0.2f});
  manager->StartTurn({human, enemy});
  Seconds(0.5);
  manager->EndTurn();
  EXPECT_EQ(Count("Human.EndTurn"), 0);  // the current side is not told
  const float t1 = Time::GameTime();
  human->ReadyEnd();
  Seconds(1.0);
  ExpectWaited(Last("Human.EndTurn").time, t1, 0.2f);
  EXPECT_EQ(Count("Human.ended"), 1);
  EXPECT_EQ(Count("Enemy.StartTurn"), 0);  // the loop is stopped: no next turn

  PlayerEntity* nextEnemy = AddSide("NextEnemy", EPlayerType::AI);
  AutoReady();
  manager->StartTurn({human, nextEnemy});
  EXPECT_EQ(manager->Current(), enemy);  // left in the queue by the stopped cycle
  PlayUntilStarted(5);
  EXPECT_EQ(Started(), (std::vector<std::string>{"Human", "Enemy", "Human", "NextEnemy", "Human"}));
}

// Human's first turn is still open and hooked when the restart starts it again. A second hook
// would make one ReadyEnd schedule two ends, so the count has to stay at 1. The third start
// follows about 0.2 after the ready-end.
TEST_F(TurnManagerTest, RestartingDuringATurnKeepsOneReadyEndHook) {
  Init({0.1f, 0.1f});
  manager->StartTurn({human});
  Seconds(0.5);
  manager->EndTurn();
  manager->StartTurn({human});  // the cycle is over: a new one starts with the same side
  Seconds(0.5);
  EXPECT_EQ(Count("Human.StartTurn"), 2);
  EXPECT_EQ(human->onReadyEnd.Count(), 1u);
  human->ReadyEnd();
  Seconds(0.5);
  EXPECT_EQ(Count("Human.EndTurn"), 1);
  EXPECT_EQ(Count("Human.StartTurn"), 3);
}

TEST_F(TurnManagerTest, InitTakesEffectOnlyOnce) {
  Init({0.5f, 0.0f}, true);
  // This second order would be descending by default, and its zero delays would start the turn one
  // frame later. Ascending order and a 0.5 wait therefore show that both arguments were ignored.
  manager->Init(std::make_unique<PlayerTypeTurnOrder>(), {0.0f, 0.0f});
  EXPECT_TRUE(manager->AscendingOrder());  // still the first order
  const float t0 = Time::GameTime();
  manager->StartTurn({enemy, human});
  Seconds(1.0);
  ASSERT_EQ(Count("Human.StartTurn"), 1);
  ExpectWaited(Last("Human.StartTurn").time, t0, 0.5f);
}

// A side deleted while its start waits does not pass the turn on: nothing starts, Current becomes
// null and Enemy stays queued until the next StartTurn.
TEST_F(TurnManagerTest, DeletedSidesAreNeverCalledAndLeaveTheCycle) {
  Init({0.2f, 0.1f});
  AutoReady();
  manager->StartTurn({human, enemy});
  sides.Delete(human);  // while its start waits
  Seconds(1.0);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(manager->Current(), nullptr);

  PlayerEntity* other = AddSide("Other", EPlayerType::Human);
  manager->StartTurn({other, enemy});
  EXPECT_EQ(manager->Current(), enemy);  // the queued side comes first
  // One frame is less than the 0.2 start delay, so Other is deleted while Enemy's start is pending
  // and before a cycle containing Other is built.
  Frames(1);
  sides.Delete(other);  // left out of the next cycle
  PlayUntilStarted(3);
  EXPECT_EQ(Started(), (std::vector<std::string>{"Enemy", "Enemy", "Enemy"}));
}

// Without an order the direction has nowhere to be kept, so it still reads false, and StartTurn
// logs one error and leaves the loop stopped.
TEST_F(TurnManagerTest, StartingBeforeInitLogsAndStartsNothing) {
  manager->SetAscendingOrder(true);
  EXPECT_FALSE(manager->AscendingOrder());
  manager->StartTurn({human, enemy});
  EXPECT_EQ(log.Count(LogLevel::Error, TurnManager::kNoOrder), 1);
  EXPECT_FALSE(manager->IsTurnsStarted());
  Seconds(1.0);
  EXPECT_TRUE(journal.empty());
}

// The order on its own.
class PlayerTypeTurnOrderTest : public salvo_test::EngineTest {
 protected:
  PlayerEntity* Side(const std::string& name, EPlayerType type) { return sides.Add(name, type); }
  // Takes the sides out as it lists them, so the order is empty afterwards and needs CreateQueue
  // before it can be drained again.
  std::vector<std::string> Drain(PlayerTypeTurnOrder& order) const {
    std::vector<std::string> out;
    while (order.IsNextExists()) out.push_back(sides.NameOf(order.GetNext()));
    return out;
  }

  Sides sides;
};

// Only the types swap places between the directions. Descending gives A1, A2, H1, H2, not the
// ascending list reversed, which would put A2 before A1.
TEST_F(PlayerTypeTurnOrderTest, SortsBySideTypeAndKeepsTheArrayOrderWithinAType) {
  std::vector<PlayerEntity*> all{Side("A1", EPlayerType::AI), Side("H1", EPlayerType::Human), Side("A2", EPlayerType::AI),
                                 Side("H2", EPlayerType::Human)};
  struct Case {
    bool ascending;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{true, {"H1", "H2", "A1", "A2"}}, Case{false, {"A1", "A2", "H1", "H2"}}}) {
    PlayerTypeTurnOrder order;
    order.SetAscendingOrder(c.ascending);
    order.CreateQueue(all);
    EXPECT_EQ(Drain(order), c.expected) << "ascending " << c.ascending;
  }
}

// The direction is read when the queue is built. The default is descending, so A comes first even
// though ascending is set before GetNext. H is then still queued, and the second CreateQueue
// discards it: the drain gives H, A rather than H, H, A.
TEST_F(PlayerTypeTurnOrderTest, AQueuedCycleIgnoresALaterDirectionChangeAndANewQueueReplacesIt) {
  PlayerTypeTurnOrder order;
  EXPECT_FALSE(order.AscendingOrder());
  EXPECT_FALSE(order.IsNextExists());
  EXPECT_EQ(order.GetNext(), nullptr);
  std::vector<PlayerEntity*> all{Side("H", EPlayerType::Human), Side("A", EPlayerType::AI)};
  order.CreateQueue(all);
  order.SetAscendingOrder(true);
  EXPECT_EQ(sides.NameOf(order.GetNext()), "A");
  order.CreateQueue(all);
  EXPECT_EQ(Drain(order), (std::vector<std::string>{"H", "A"}));
}

// Null is dropped from the given list, and a side deleted after queueing is passed over, so
// IsNextExists is false although Enemy was queued behind H.
TEST_F(PlayerTypeTurnOrderTest, LeavesOutNullSidesAndSidesDeletedWhileQueued) {
  PlayerEntity* human = Side("H", EPlayerType::Human);
  PlayerEntity* enemy = Side("A", EPlayerType::AI);
  PlayerTypeTurnOrder order;
  order.SetAscendingOrder(true);
  order.CreateQueue({human, nullptr, enemy});
  sides.Delete(enemy);
  EXPECT_EQ(sides.NameOf(order.GetNext()), "H");
  EXPECT_FALSE(order.IsNextExists());
  EXPECT_EQ(order.GetNext(), nullptr);
}

}  // namespace
