/*
 * Checks three spawners that place pooled copies at a spawn point: one on request, one at a fixed
 * interval, and one whenever its copy is given back. MakeSpawner wires their events into
 * spawnTimes and goneNames, which most tests compare with an expected timeline. Time moves only
 * through Frames, at 60 frames to the second, so the times in the expectations follow from the
 * frame counts. Spawners find their copies by id, so a test makes the pool before it spawns.
 */
#include "engine/core/Time.h"
#include "framework/pool/ObjectSpawner.h"
#include "framework/pool/ObjectSpawnerByDestroy.h"
#include "framework/pool/ObjectSpawnerByTime.h"
#include "tests/framework/pool/PoolFixture.h"

using namespace engine;
using namespace Core::Pool;
using pool_test::ExpectNear;

namespace {

class SpawnerTest : public pool_test::PoolFixture {
 protected:
  // A spawner of "Ball" whose spawn point stands at (0, 5, 0), scaled by 3, turned 90° about y.
  template <class S>
  S* MakeSpawner(bool active = true) {
    SceneObject* object = SceneObject::Create("Spawner", nullptr, active);
    // The point is a child of the spawner, which stands at the default pose, so the world values
    // set below are its local values too.
    SceneObject* point = SceneObject::Create("Point", &object->GetTransform());
    point->GetTransform().SetPosition({0, 5, 0});
    point->GetTransform().SetEulerAngles({0, 90, 0});
    point->GetTransform().SetLocalScale({3, 3, 3});
    S* spawner = object->AddComponent<S>();
    spawner->SetSpawnObjectID("Ball");
    spawner->SetSpawnPoint(&point->GetTransform());
    spawner->onSpawn.Add([this](SceneObject*) { spawnTimes.push_back(Time::GameTime()); });
    spawner->onSpawnedDestroy.Add([this](SceneObject* o) { goneNames.push_back(o->Name()); });
    return spawner;
  }

  void ExpectSpawnTimes(const std::vector<float>& expected) {
    // A failed ASSERT leaves this helper alone, not the calling test, but it does keep the loop
    // from reading past the end of spawnTimes.
    ASSERT_EQ(spawnTimes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(spawnTimes[i], expected[i], 1e-3f) << i;
  }

  // Members, not locals: handlers may still run while the scene is torn down.
  std::vector<float> spawnTimes;
  std::vector<std::string> goneNames;
};

TEST_F(SpawnerTest, PlacementUsesTheSpawnPointPoseAndTheSpawnerAsDefaultParent) {
  MakePool({Entry("Ball", "Ball", 2, 2, false)});
  auto* spawner = MakeSpawner<ObjectSpawner>();
  spawner->Spawn();
  SceneObject* placed = spawner->GetSpawned(0);
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->ActiveSelf());
  EXPECT_EQ(placed->GetTransform().Parent(), &spawner->GetTransform());
  ExpectNear(placed->GetTransform().Position(), {0, 5, 0});
  pool_test::ExpectSameRotation(placed->GetTransform().Rotation(), Quaternion::Euler(0, 90, 0));
  ExpectNear(placed->GetTransform().LocalScale(), {3, 3, 3});

  SceneObject* other = SceneObject::Create("Other");
  spawner->SetSpawnParent(&other->GetTransform());
  spawner->Spawn();
  EXPECT_EQ(spawner->GetSpawned(1)->GetTransform().Parent(), &other->GetTransform());
  // The first copy is still parented to the spawner, so the search passes over it and finds the
  // one at index 1.
  EXPECT_EQ(spawner->GetFirst([&](PoolObject& p) { return p.GetTransform().Parent() == &other->GetTransform(); }),
            spawner->GetSpawned(1));
  EXPECT_EQ(spawner->GetFirst([](PoolObject&) { return false; }), nullptr);
  EXPECT_NE(spawner->GetSpawnedAs<pool_test::HookRecorder>(0), nullptr);
  EXPECT_EQ(spawner->GetSpawned(2), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "ObjectSpawner: Spawner has no spawned object 2!"), 1);
}

// The pool has nothing to give and may not make more. A null copy must not be counted, listed or
// announced.
TEST_F(SpawnerTest, RefusedPlacementRecordsAndRaisesNothing) {
  MakePool({Entry("Ball", "Ball", 0, 0, false)});
  auto* spawner = MakeSpawner<ObjectSpawner>();
  spawner->Spawn();
  EXPECT_EQ(spawner->TotalSpawnedCount(), 0);
  EXPECT_EQ(spawner->SpawnedCount(), 0);
  EXPECT_TRUE(spawnTimes.empty());
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Ball")), 1);
}

TEST_F(SpawnerTest, EachGiveBackNotifiesOnceAndCountsTrackWhatIsOut) {
  MakePool({Entry("Ball", "Ball", 1, 1, false)});
  auto* spawner = MakeSpawner<ObjectSpawner>();
  for (int round = 0; round < 2; ++round) {
    spawner->Spawn();  // the same single copy each round, subscribed anew
    ASSERT_EQ(spawner->SpawnedCount(), 1);
    // If the subscription from round one were still in place, the second give-back would notify
    // twice and leave three names instead of two.
    spawner->GetSpawned(0)->GetComponent<PoolObject>()->DestroyCopy();
    EXPECT_EQ(spawner->SpawnedCount(), 0);
  }
  EXPECT_EQ(spawner->TotalSpawnedCount(), 2);
  EXPECT_EQ(goneNames, (std::vector<std::string>{"Ball", "Ball"}));
}

TEST_F(SpawnerTest, ByTimePlacesEveryDelayAndResumesWithTheRestOfTheInterval) {
  MakePool({Entry("Ball", "Ball", 10, 10, false)});
  auto* spawner = MakeSpawner<ObjectSpawnerByTime>();
  spawner->SetDelay(2.0f);
  spawner->Spawn();
  // A call while already spawning is ignored, as is the one at 3.5 s below; neither places a copy
  // nor restarts the interval.
  spawner->Spawn();
  EXPECT_TRUE(spawner->IsSpawning());
  Frames(210);  // 3.5 s
  spawner->Spawn();
  ExpectSpawnTimes({0.0f, 2.0f});
  EXPECT_NEAR(spawner->TimePassed(), 1.5f, 1e-3f);

  // At 3.5 s, 1.5 s have passed since the copy placed at 2 s, which leaves 0.5 s. The second pause
  // must not disturb that remainder.
  spawner->SetIsPaused(true);
  spawner->SetIsPaused(true);
  Frames(90);  // 5 s: the copy due at 4 s waits
  ExpectSpawnTimes({0.0f, 2.0f});
  spawner->SetIsPaused(false);
  Frames(150);  // 7.5 s
  // Resuming at 5 s with 0.5 s left places the next copy at 5.5 s, and the full delay of 2 s then
  // applies again, giving 7.5 s.
  ExpectSpawnTimes({0.0f, 2.0f, 5.5f, 7.5f});

  spawner->StopSpawning();
  EXPECT_FALSE(spawner->IsSpawning());
  Frames(300);
  EXPECT_EQ(spawner->TotalSpawnedCount(), 4);
  EXPECT_EQ(spawner->SpawnedCount(), 4);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SpawnerTest, ByTimeTriesAgainAtTheNextIntervalAfterARefusal) {
  MakePool({Entry("Ball", "Ball", 1, 1, false)});
  auto* spawner = MakeSpawner<ObjectSpawnerByTime>();
  spawner->SetDelay(2.0f);
  spawner->Spawn();
  Frames(180);  // 3 s: refused at 2 s
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Ball")), 1);
  // The copy comes back at 3 s, but a refusal does not shorten the wait: the next attempt is at 4
  // s, one full delay after the failed one.
  spawner->GetSpawned(0)->GetComponent<PoolObject>()->DestroyCopy();
  Frames(60);
  ExpectSpawnTimes({0.0f, 4.0f});
}

TEST_F(SpawnerTest, ByTimeWithStartOnAwakeStartsBeforeItsFirstFrame) {
  MakePool({Entry("Ball", "Ball", 2, 2, false)});
  auto* spawner = MakeSpawner<ObjectSpawnerByTime>();
  // Can be set after the component was added, because the flag is not acted on until the first
  // frame.
  spawner->startOnAwake = true;
  spawner->SetDelay(1.0f);
  EXPECT_FALSE(spawner->IsSpawning());
  Frames(1);
  EXPECT_TRUE(spawner->IsSpawning());
  EXPECT_EQ(spawner->TotalSpawnedCount(), 1);
}

TEST_F(SpawnerTest, ByTimeStoppedByAnOnSpawnHandlerStartsNoSecondChain) {
  MakePool({Entry("Ball", "Ball", 10, 10, false)});
  auto* spawner = MakeSpawner<ObjectSpawnerByTime>();
  spawner->SetDelay(1.0f);
  // The total already includes the copy being announced, so this stops the spawner from within its
  // second placement. MakeSpawner's handler still records that one at 1 s.
  spawner->onSpawn.Add([spawner](SceneObject*) {
    if (spawner->TotalSpawnedCount() == 2) spawner->StopSpawning();
  });
  spawner->Spawn();
  Frames(90);  // stopped at 1 s, inside the placement
  spawner->Spawn();  // 1.5 s
  Frames(150);
  // The restart at 1.5 s sets the rhythm: 2.5 and 3.5 s within the 4 s run. If the stopped
  // placement had still scheduled its successor, extra copies would appear at 2 and 3 s.
  ExpectSpawnTimes({0.0f, 1.0f, 1.5f, 2.5f, 3.5f});
}

TEST_F(SpawnerTest, ByDestroyReplacesOnGiveBackInTheSameCallUntilStopped) {
  MakePool({Entry("Ball", "Ball", 3, 3, false)});
  auto* spawner = MakeSpawner<ObjectSpawnerByDestroy>();
  Frames(1);
  spawner->Spawn();
  spawner->Spawn();
  EXPECT_TRUE(spawner->IsSpawning());
  ASSERT_EQ(spawner->SpawnedCount(), 1);
  SceneObject* first = spawner->GetSpawned(0);

  // The replacement is placed before this call returns. It is a different object because two
  // unused copies are ahead of the returned one in the free list.
  first->GetComponent<PoolObject>()->DestroyCopy();
  ASSERT_EQ(spawner->SpawnedCount(), 1);
  EXPECT_NE(spawner->GetSpawned(0), first);
  EXPECT_EQ(spawner->TotalSpawnedCount(), 2);
  EXPECT_EQ(goneNames.size(), 1u);

  // Stopping leaves the current copy out. Its later give-back is still announced, but nothing
  // replaces it.
  spawner->StopSpawning();
  spawner->GetSpawned(0)->GetComponent<PoolObject>()->DestroyCopy();
  EXPECT_EQ(spawner->SpawnedCount(), 0);
  EXPECT_EQ(spawner->TotalSpawnedCount(), 2);
  EXPECT_EQ(goneNames.size(), 2u);
}

TEST_F(SpawnerTest, ByDestroyRefusedStaysSpawningWithNothingOut) {
  MakePool({Entry("Ball", "Ball", 0, 0, false)});
  auto* spawner = MakeSpawner<ObjectSpawnerByDestroy>();
  spawner->startOnAwake = true;
  Frames(1);
  EXPECT_TRUE(spawner->IsSpawning());
  EXPECT_EQ(spawner->SpawnedCount(), 0);
  // The spawner counts as spawning even though its first placement was refused, so this call does
  // nothing and the log still holds one error.
  spawner->Spawn();
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Ball")), 1);
}

TEST_F(SpawnerTest, ByDestroyDoesNotReplaceCopiesDestroyedWithTheirScene) {
  SceneManager::Register("Level", [this] {
    // Holds the spawned copies as a separate root, so they can be destroyed while the spawner is
    // still alive. That is the moment a replacement could wrongly be placed.
    SceneObject* field = SceneObject::Create("Field");
    auto* spawner = MakeSpawner<ObjectSpawnerByDestroy>();
    spawner->startOnAwake = true;
    spawner->SetSpawnParent(&field->GetTransform());
    SceneObject::Create("Pool")->AddComponent<ObjectsPool>(std::vector<PoolData>{Entry("Ball", "Ball", 3, 3, false)});
  });
  SceneManager::Register("Next", [] {});
  ASSERT_TRUE(SceneManager::LoadScene("Level"));
  Frames(1);
  ASSERT_EQ(spawnTimes.size(), 1u);
  SceneManager::LoadScene("Next");
  Frames(1);
  // The copy under Field went first, while the spawner and the pool were still there.
  EXPECT_EQ(goneNames, (std::vector<std::string>{"Ball"}));
  EXPECT_EQ(spawnTimes.size(), 1u);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
  // A replacement made during the teardown could have been left behind in the new scene.
  EXPECT_EQ(FindObject("Ball", true), nullptr);
}

}  // namespace
