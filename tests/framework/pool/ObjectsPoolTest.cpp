/*
 * Drives ObjectsPool through its whole cycle: prepared copies wait inactive under a holder for
 * their id, Get hands them out within the entry's limits, and Realese puts them back. Tests build
 * a pool with MakePool and then check four things that must stay in step: the free list, the
 * transforms, the recorded hooks and the logged lines. Refused requests are expected to yield null
 * and log an error rather than throw. Log counts add up within a test, so an expected count covers
 * the requests made before it as well.
 */
#include <limits>

#include "engine/core/Quaternion.h"
#include "framework/pool/TemplateOrigin.h"
#include "tests/framework/pool/PoolFixture.h"

using namespace engine;
using namespace Core::Pool;
using pool_test::ExpectNear;
using pool_test::ExpectSameRotation;
using pool_test::HookRecorder;

namespace {

class ObjectsPoolTest : public pool_test::PoolFixture {};

// Preparing runs the full life of a copy before it waits: it is created and enabled from an active
// template, then disabled as it goes under the holder. With 3 prepared, the instance count, the
// holder's children and the free list describe the same three objects.
TEST_F(ObjectsPoolTest, CreationMakesHolderAndInactivePreparedCopiesAfterTheirHooks) {
  ObjectsPool* pool = MakePool({Entry("GridField", "Ball", 3, 3, false), Entry("Other", "Plain", 1, 1, false)});
  PoolData* data = pool->GetData("GridField");
  ASSERT_NE(data, nullptr);
  Transform* holder = data->Parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetSceneObject().Name(), "GridField-POOL");
  EXPECT_EQ(holder->Parent(), &pool->GetTransform());
  EXPECT_EQ(pool->GetData("Other")->Parent()->GetSceneObject().Name(), "Other-POOL");
  EXPECT_EQ(data->InstanceCount(), 3);
  ASSERT_EQ(holder->ChildCount(), 3u);
  for (PoolObject* copy : pool->FreeCopies("GridField")) {
    EXPECT_EQ(copy->GetTransform().Parent(), holder);
    EXPECT_FALSE(copy->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(copy->IsInitialized());
    EXPECT_EQ(copy->ID(), "GridField");
    // The template is active, so the copy was created and enabled before it was put away.
    EXPECT_EQ(copy->GetSceneObject().GetComponent<HookRecorder>()->hooks,
              (std::vector<std::string>{"create", "enable", "disable"}));
  }
  // A template without PoolObject gets one.
  ASSERT_EQ(pool->FreeCount("Other"), 1u);
  EXPECT_EQ(pool->FreeCopies("Other")[0]->ID(), "Other");
  EXPECT_EQ(log.Lines().size(), 0u);
}

// One limit scenario, where handedOut is the number of requests that must succeed before the first
// refusal. It is the larger of prepared and max when run-time creation is on, and just prepared
// when it is off: {3, 5, true} gives 5, {3, 5, false} gives 3 and {5, 3, true} gives 5.
struct LimitCase {
  int prepared;
  int max;
  bool runtime;
  int handedOut;
};

class PoolLimitTest : public pool_test::PoolFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PoolLimitTest, HandsOutUpToTheLimitThenLogsAndYieldsNone) {
  const LimitCase c = GetParam();
  ObjectsPool* pool = MakePool({Entry("Shot", "Ball", c.prepared, c.max, c.runtime)});
  std::vector<PoolObject*> out;
  // Nothing is given back in this loop, so once the prepared copies run out, further requests
  // depend on run-time creation. For {3, 5, true}, i = 0 to 2 take prepared copies and i = 3 and 4
  // make new ones.
  for (int i = 0; i < c.handedOut; ++i) {
    PoolObject* copy = pool->Get("Shot");
    ASSERT_NE(copy, nullptr) << "hand-out " << i;
    EXPECT_TRUE(copy->GetSceneObject().ActiveSelf());
    out.push_back(copy);
  }
  EXPECT_EQ(log.Lines().size(), 0u);
  // Check reports a refusal in the log just as Get does, which is why the two calls together leave
  // two limit errors. Neither changes the instance count.
  EXPECT_FALSE(pool->Check("Shot"));
  EXPECT_EQ(pool->Get("Shot"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Shot")), 2);
  EXPECT_EQ(pool->GetData("Shot")->InstanceCount(), c.handedOut);
  // Sorting puts equal pointers side by side, so std::unique would return an earlier end if one
  // copy had been handed out twice.
  std::sort(out.begin(), out.end());
  EXPECT_EQ(std::unique(out.begin(), out.end()), out.end());
}

INSTANTIATE_TEST_SUITE_P(Limits, PoolLimitTest,
                         ::testing::Values(LimitCase{3, 5, true, 5},    // 4th and 5th are made at run time
                                           LimitCase{3, 5, false, 3},   // below max, but run-time creation off
                                           LimitCase{5, 3, true, 5},    // prepared copies ignore the limit
                                           LimitCase{0, 2, true, 2}));  // everything made at run time

TEST_F(ObjectsPoolTest, FreeListIsFirstInFirstOut) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 3, 3, false)});
  // Taken by value before the first Get, so it still holds the original order after the pool's own
  // list has been emptied.
  std::vector<PoolObject*> made = pool->FreeCopies("Ball");
  PoolObject* a = pool->Get("Ball");
  PoolObject* b = pool->Get("Ball");
  PoolObject* c = pool->Get("Ball");
  EXPECT_EQ((std::vector<PoolObject*>{a, b, c}), made);
  // The return order c, a, b differs from the creation order on purpose. The list then reads c, a,
  // b; taking c and returning it makes it a, b, c, which is the order the last three requests must
  // see. A last-in, first-out list would yield b first.
  pool->Realese(c);
  pool->Realese(a);
  pool->Realese(b);
  EXPECT_EQ(pool->Get("Ball"), c);
  pool->Realese(c);  // given back behind a and b
  EXPECT_EQ(pool->Get("Ball"), a);
  EXPECT_EQ(pool->Get("Ball"), b);
  EXPECT_EQ(pool->Get("Ball"), c);
}

TEST_F(ObjectsPoolTest, GivenBackCopyStandsAtItsOriginalPoseUnderItsHolderInactive) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  // The pose is in world space although a parent is given. With the parent at x = 10, applying it
  // as a local pose would put the copy at x = 15 instead of 5.
  PoolObject* copy = pool->Get("Ball", TransformData({5, 5, 5}, Vector3{0, 0, 45}, 3.0f), &parent->GetTransform());
  ASSERT_NE(copy, nullptr);
  Transform& t = copy->GetTransform();
  EXPECT_EQ(t.Parent(), &parent->GetTransform());
  ExpectNear(t.Position(), {5, 5, 5});
  ExpectSameRotation(t.Rotation(), Quaternion::Euler(0, 0, 45));
  ExpectNear(t.LocalScale(), {3, 3, 3});
  // Position, rotation and scale are all moved away from both the template's pose and the
  // requested one, so a give-back that missed one of them would show below.
  t.Translate({7, 0, 1});
  t.Rotate({30, 0, 0});
  t.SetLocalScale({0.5f, 1, 4});
  int reverts = 0;
  copy->onRevert.Add([&reverts] { ++reverts; });

  pool->Realese(copy);
  EXPECT_EQ(t.Parent(), pool->GetData("Ball")->Parent());
  EXPECT_FALSE(copy->GetSceneObject().ActiveSelf());
  // The pose restored is the one stored when the copy was initialised, not the one requested at
  // hand-out. The parent changes back to the holder as well, and the world position still has to
  // match.
  ExpectNear(t.Position(), pool_test::kBallPosition);
  ExpectSameRotation(t.Rotation(), Quaternion::Euler(pool_test::kBallRotation));
  ExpectNear(t.LocalScale(), pool_test::kBallScale);
  EXPECT_EQ(reverts, 1);
  EXPECT_EQ(pool->FreeCount("Ball"), 1u);
}

TEST_F(ObjectsPoolTest, PositionOnlyPoseKeepsRotationAndScaleAndParentKeepsWorldPose) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 2, 2, false)});
  // A TransformData built from a position alone leaves rotation and scale unset, so the copy keeps
  // the template's values for them. With no parent given it leaves the holder and becomes a root
  // object.
  PoolObject* copy = pool->Get("Ball", TransformData(Vector3{4, 0, -4}));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
  ExpectNear(copy->GetTransform().Position(), {4, 0, -4});
  ExpectSameRotation(copy->GetTransform().Rotation(), Quaternion::Euler(pool_test::kBallRotation));
  ExpectNear(copy->GetTransform().LocalScale(), pool_test::kBallScale);

  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform().SetPosition({0, 100, 0});
  // With no pose given, attaching to the new parent must not move the copy in the world. It stays
  // at (1, 2, 3), which under a parent at y = 100 means a local y of -98. The last argument,
  // false, hands the copy out without activating it.
  PoolObject* kept = pool->Get("Ball", std::nullopt, &parent->GetTransform(), false);
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->GetSceneObject().ActiveSelf());
  ExpectNear(kept->GetTransform().Position(), pool_test::kBallPosition);
}

// The marker stands for "not given" in each of the three fields separately. Minus infinity equals
// itself, unlike NaN, so marked fields can be compared with plain equality. A single float scale
// is spread over the three axes.
TEST_F(ObjectsPoolTest, TransformDataConstructorsLeaveTheMarkerWhereNothingIsGiven) {
  const Vector3 p{1, 2, 3}, r{10, 20, 30}, s{4, 5, 6};
  const Vector3 m = TransformData::Marker();
  EXPECT_EQ(m.x, -std::numeric_limits<float>::infinity());
  struct Case {
    TransformData data;
    Vector3 position, rotation, scale;
  };
  const Case cases[] = {
      {TransformData(), m, m, m},
      {TransformData(p), p, m, m},
      {TransformData(p, r), p, r, m},
      {TransformData(p, 2.0f), p, m, {2, 2, 2}},
      {TransformData(p, r, 2.0f), p, r, {2, 2, 2}},
      {TransformData(p, r, s), p, r, s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.data.Position(), c.position);
    EXPECT_EQ(c.data.Rotation(), c.rotation);
    EXPECT_EQ(c.data.Scale(), c.scale);
  }
  // Only the exact all-minus-infinity vector is the marker.
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(TransformData::IsMarker({-inf, -inf, 0}));
  EXPECT_FALSE(TransformData::IsMarker({inf, inf, inf}));

  SceneObject* o = SceneObject::Create("Posed");
  // Covers the three outcomes at once. The position is applied, the marked rotation is skipped and
  // stays identity, and the scale is written as it stands, because one finite component is enough
  // to make it a real value rather than the marker.
  TransformData(Vector3{7, 0, 0}, m, Vector3{-inf, 5, -inf}).ApplyTo(o->GetTransform());
  EXPECT_EQ(o->GetTransform().Position(), (Vector3{7, 0, 0}));
  EXPECT_EQ(o->GetTransform().Rotation(), Quaternion::Identity());
  EXPECT_EQ(o->GetTransform().LocalScale(), (Vector3{-inf, 5, -inf}));
}

TEST_F(ObjectsPoolTest, MissingIdLogsTheExactErrorAndYieldsNone) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  // The expected text is spelt out here instead of coming from Missing(), so the helper used by
  // the other tests is pinned to a literal too.
  EXPECT_EQ(pool->Get("GridField"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Requested object \"GridField\" didnt represented in objects pool!"), 1);
  EXPECT_FALSE(pool->Check("ball"));  // ids are case-sensitive
  EXPECT_EQ(log.Count(LogLevel::Error, Missing("ball")), 1);
  EXPECT_EQ(pool->GetRoot("GridField"), nullptr);
  EXPECT_EQ(pool->GetData("GridField"), nullptr);
}

// Each way to fail yields null and logs its own error: the limit, an unknown id, and a null
// object, which is reported as not initialised.
TEST_F(ObjectsPoolTest, GetAsYieldsTheComponentOrNoneWhenTheRequestFails) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  HookRecorder* recorder = pool->GetAs<HookRecorder>("Ball");
  ASSERT_NE(recorder, nullptr);
  EXPECT_TRUE(recorder->GetSceneObject().ActiveSelf());
  EXPECT_EQ(pool->GetAs<HookRecorder>("Ball"), nullptr);  // limit reached
  EXPECT_EQ(pool->GetAs<HookRecorder>("Nope"), nullptr);
  // The cast selects the overload taking a PoolObject; a bare nullptr would not say which one is
  // meant.
  EXPECT_EQ(pool->GetAs<HookRecorder>(static_cast<PoolObject*>(nullptr)), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Ball")), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, Missing("Nope")), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, kNotInitialized), 1);
}

TEST_F(ObjectsPoolTest, UninitialisedObjectsAreRefusedByGetAndOnlyDeactivatedByRealese) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  SceneObject* stray = SceneObject::Create("Stray");
  // Adding the component does not initialise it. Until Init gives it an id the pool cannot tell
  // which entry it belongs to.
  auto* strayPoolObject = stray->AddComponent<PoolObject>();
  EXPECT_EQ(pool->Get(strayPoolObject), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, kNotInitialized), 1);

  // A refused give-back still switches the object off, but it is neither moved under a holder nor
  // added to a free list. The error count is 2 because the refused Get above logged the first.
  pool->Realese(strayPoolObject);
  EXPECT_EQ(log.Count(LogLevel::Error, kNotInitialized), 2);
  EXPECT_FALSE(stray->ActiveSelf());
  EXPECT_EQ(stray->GetTransform().Parent(), nullptr);
  EXPECT_EQ(pool->FreeCount("Ball"), 1u);
}

TEST_F(ObjectsPoolTest, RealeseOfAnIdWithoutEntryLogsTheMissingIdError) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  SceneObject* placed = SceneObject::Create("Placed");
  auto* poolObject = placed->AddComponent<PoolObject>();
  // Init needs no matching pool entry. It lets the object pass the initialised check, so the
  // give-back fails later, at the lookup of the id, and logs a different error from that of a
  // stray object.
  poolObject->Init("Elsewhere");
  pool->Realese(poolObject);
  EXPECT_EQ(log.Count(LogLevel::Error, Missing("Elsewhere")), 1);
  EXPECT_FALSE(placed->ActiveSelf());
}

TEST_F(ObjectsPoolTest, TemplateRootIsAnInitialisedInactiveInstanceThatHandsOutCopies) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 2, true)});
  // Asking for the root twice yields the same instance. It lies outside the free list and the
  // instance count, which stays at the 1 prepared copy.
  PoolObject* root = pool->GetRoot("Ball");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(pool->GetRoot("Ball"), root);
  EXPECT_TRUE(root->IsInitialized());
  EXPECT_EQ(root->ID(), "Ball");
  EXPECT_FALSE(root->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(pool->GetRootAs<HookRecorder>("Ball")->hooks.empty());  // like an asset: never created
  EXPECT_EQ(pool->GetData("Ball")->InstanceCount(), 1);

  // Passing the root or a handed-out copy works as a request for its id. The first request takes
  // the prepared copy, the second makes one at run time and brings the count to 2, and the third
  // is refused.
  PoolObject* first = pool->Get(root);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, root);
  PoolObject* second = first->CreateCopy();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->GetSceneObject().ActiveSelf());
  EXPECT_EQ(first->CreateCopyAs<HookRecorder>(), nullptr);  // limit of 2 reached
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Ball")), 1);
}

TEST_F(ObjectsPoolTest, SceneObjectRootIsCopiedFromItsTemplateAndInitialised) {
  // Instantiate ties the object to the template it came from, and the pool needs that link to make
  // further copies of an object already in the scene.
  SceneObject* placed = TemplateOrigin::Instantiate("Ball");
  placed->GetTransform().SetPosition({-3, 0, 0});
  ObjectsPool* pool = MakePool({PoolData("Placed", PoolRoot::Object(placed), PoolSettings{2, 2, false})});
  // The placed object becomes the entry's root in place: it gets the id and stays active, and it
  // is not one of the two free copies.
  PoolObject* root = placed->GetComponent<PoolObject>();
  EXPECT_TRUE(root->IsInitialized());
  EXPECT_EQ(root->ID(), "Placed");
  EXPECT_EQ(pool->GetRoot("Placed"), root);
  EXPECT_TRUE(placed->ActiveSelf());
  ASSERT_EQ(pool->FreeCount("Placed"), 2u);
  PoolObject* copy = pool->Get(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, root);
  // Copies take the placed object's position, (-3, 0, 0), not the template's (1, 2, 3). The
  // trailing "enable" in the hooks below comes from the hand-out.
  ExpectNear(copy->GetTransform().Position(), {-3, 0, 0});
  EXPECT_EQ(copy->GetSceneObject().GetComponent<HookRecorder>()->hooks,
            (std::vector<std::string>{"create", "enable", "disable", "enable"}));

}

// An object built by hand has no template to copy from, so preparing fails with one error and an
// empty free list. Its root is initialised all the same.
TEST_F(ObjectsPoolTest, SceneObjectRootNotMadeFromATemplateGetsNoCopies) {
  SceneObject* handMade = SceneObject::Create("HandMade");
  ObjectsPool* pool = MakePool({PoolData("HandMade", PoolRoot::Object(handMade), PoolSettings{1, 1, false})});
  EXPECT_EQ(pool->FreeCount("HandMade"), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error, "Scene object HandMade cannot be copied: it was not made from a template!"), 1);
  EXPECT_TRUE(pool->GetRoot("HandMade")->IsInitialized());
}

// The free list belongs to the id, so 1 "Ball" and 2 "Plain" copies make 3. Lookups by id find the
// first entry, whose settings alone decide on run-time creation; the second entry's maximum of 0
// plays no part.
TEST_F(ObjectsPoolTest, EntriesSharingAnIdShareOneFreeListAndTheFirstEntrysLimits) {
  ObjectsPool* pool = MakePool({Entry("Fx", "Ball", 1, 2, true), Entry("Fx", "Plain", 2, 0, false)});
  EXPECT_EQ(pool->FreeCount("Fx"), 3u);
  EXPECT_EQ(pool->GetData("Fx"), &pool->datas[0]);
  for (int i = 0; i < 3; ++i) ASSERT_NE(pool->Get("Fx"), nullptr);
  // The first entry has made 1 of its 2: one more at run time.
  PoolObject* extra = pool->Get("Fx");
  ASSERT_NE(extra, nullptr);
  // A HookRecorder is present in "Ball" and absent from "Plain", so this shows which entry's
  // template was used. That copy brings the first entry to 2 of 2, and the next request fails.
  EXPECT_NE(extra->GetSceneObject().GetComponent<HookRecorder>(), nullptr);
  EXPECT_EQ(pool->Get("Fx"), nullptr);
  pool->Realese(extra);
  EXPECT_EQ(extra->GetTransform().Parent(), pool->datas[0].Parent());
}

TEST_F(ObjectsPoolTest, FreeCopiesDestroyedWhileWaitingAreSkipped) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 2, 2, false)});
  std::vector<PoolObject*> made = pool->FreeCopies("Ball");
  // Destruction completes when the frame runs, yet the copy must be skipped from this moment on.
  // That is why the next request is made before Frames(1).
  SceneObject::Destroy(&made[0]->GetSceneObject());
  EXPECT_EQ(pool->Get("Ball"), made[1]);
  Frames(1);
  // The lost copy is not replaced, since run-time creation is off for this entry.
  EXPECT_EQ(pool->Get("Ball"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Ball")), 1);
}

TEST_F(ObjectsPoolTest, RunTimeCopyOfAnUnregisteredTemplateFailsWithoutHandingOut) {
  ObjectsPool* pool = MakePool({Entry("Ghost", "NoSuchTemplate", 2, 4, true)});
  EXPECT_EQ(pool->FreeCount("Ghost"), 0u);
  // One line for the prepared copies (the rest are not attempted) and one per request.
  EXPECT_EQ(log.Count(LogLevel::Error, "Template \"NoSuchTemplate\" is not registered"), 1);
  // With 0 of 4 made, the limit allows a run-time copy, so the request gets as far as the template
  // and fails there. A failed attempt must not raise the instance count, or repeated failures
  // would use up the limit.
  EXPECT_EQ(pool->Get("Ghost"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Template \"NoSuchTemplate\" is not registered"), 2);
  EXPECT_EQ(pool->GetData("Ghost")->InstanceCount(), 0);
}

TEST_F(ObjectsPoolTest, HandOutAndGiveBackRunHooksEvenWhileABuildIsOpen) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  PoolObject* copy = nullptr;
  {
    // Stays open until the closing brace, so both checks of the latest hook run inside the batch.
    // Handing out and giving back must not wait for it to close.
    LifecycleBatch building;
    copy = pool->Get("Ball");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSceneObject().GetComponent<HookRecorder>()->hooks.back(), "enable");
    pool->Realese(copy);
    EXPECT_EQ(copy->GetSceneObject().GetComponent<HookRecorder>()->hooks.back(), "disable");
  }
  EXPECT_FALSE(copy->GetSceneObject().ActiveSelf());
}

TEST_F(ObjectsPoolTest, DuplicatePoolMakesNoCopiesAndIsRemoved) {
  ObjectsPool* first = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  ObjectsPool* duplicate = MakePool({Entry("Ball", "Ball", 4, 4, false)});
  EXPECT_EQ(ObjectsPool::Instance(), first);
  // The duplicate keeps its entry data but never builds a holder, so its Parent() is null.
  EXPECT_EQ(duplicate->GetData("Ball")->Parent(), nullptr);
  // The raw pointer dangles once the frame removes the duplicate; the Ref can still be tested
  // afterwards.
  Ref<ObjectsPool> gone(duplicate);
  Frames(1);
  EXPECT_FALSE(gone);
  EXPECT_EQ(ObjectsPool::Instance(), first);
}

}  // namespace
