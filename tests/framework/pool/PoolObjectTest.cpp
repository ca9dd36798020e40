/*
 * Covers a PoolObject's own life and the helpers that treat pooled and unpooled objects alike.
 * Init stores an id and a pose, and Revert restores that pose. DestroyCopy and CreateCopy go
 * through the pool for an initialised object, and fall back to real destruction or a clone of the
 * template for others. The events are checked for order as well as for count.
 */
#include "framework/pool/OrrinPoolExtension.h"
#include "framework/pool/PoolObjectIniter.h"
#include "framework/pool/TemplateOrigin.h"
#include "tests/framework/pool/PoolFixture.h"

using namespace engine;
using namespace Core::Pool;
using pool_test::HookRecorder;

namespace {

class PoolObjectTest : public pool_test::PoolFixture {};

TEST_F(PoolObjectTest, InitTakesANewSnapshotEachTimeAndRaisesOnInit) {
  SceneObject* o = SceneObject::Create("Thing");
  auto* poolObject = o->AddComponent<PoolObject>();
  int inits = 0;
  poolObject->onInit.Add([&inits] { ++inits; });
  o->GetTransform().SetPosition({1, 0, 0});
  poolObject->Init("A");
  o->GetTransform().SetPosition({2, 0, 0});
  // A second Init replaces both the id and the stored pose, so the Revert below returns to x = 2,
  // not x = 1.
  poolObject->Init("B");
  EXPECT_EQ(inits, 2);
  EXPECT_EQ(poolObject->ID(), "B");
  EXPECT_EQ(poolObject->StoredTransform().Position(), (Vector3{2, 0, 0}));
  o->GetTransform().SetPosition({9, 9, 9});
  poolObject->Revert();
  EXPECT_EQ(o->GetTransform().Position(), (Vector3{2, 0, 0}));
  int creates = 0;
  poolObject->onCreate.Add([&creates] { ++creates; });
  poolObject->Create();
  EXPECT_EQ(creates, 1);
}

TEST_F(PoolObjectTest, DestroyCopyOfAPooledCopyRaisesOnDestroyThenReturnsItToItsFreeList) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  PoolObject* copy = pool->Get("Ball");
  ASSERT_NE(copy, nullptr);
  std::vector<std::string> order;
  copy->onDestroy.Add([&](PoolObject* o) {
    EXPECT_EQ(o, copy);
    // The active flag tells whether the event is raised before or after the copy is put away.
    // Handlers must still see the copy in use.
    order.push_back(o->GetSceneObject().ActiveSelf() ? "destroy-while-out" : "destroy-after");
  });
  copy->onRevert.Add([&] { order.push_back("revert"); });
  // For a pooled copy this is a give-back: onDestroy is raised first, then onRevert as the pose is
  // restored, and the object survives.
  OrrinPoolExtension::DestroyCopy(&copy->GetSceneObject());
  EXPECT_EQ(order, (std::vector<std::string>{"destroy-while-out", "revert"}));
  EXPECT_EQ(pool->FreeCount("Ball"), 1u);
  EXPECT_FALSE(copy->GetSceneObject().ActiveSelf());
  // Through a component of the copy, the same.
  PoolObject* again = pool->Get("Ball");
  ASSERT_EQ(again, copy);
  OrrinPoolExtension::DestroyCopy(again->GetSceneObject().GetComponent<HookRecorder>());
  EXPECT_EQ(pool->FreeCount("Ball"), 1u);
  // A real destruction would complete in this frame, so a live Ref afterwards shows that the copy
  // was only returned.
  Frames(1);
  EXPECT_TRUE(Ref<PoolObject>(copy));
  copy->onDestroy.Clear();  // the handler's locals end with this test, before the scene does
}

TEST_F(PoolObjectTest, DestroyCopyOfAnUnpooledObjectDestroysIt) {
  MakePool({Entry("Ball", "Ball", 1, 1, false)});
  SceneObject* bare = SceneObject::Create("Bare");
  // Has a PoolObject but no id, so it counts as unpooled and is destroyed like the bare object. A
  // null argument is accepted and logs nothing.
  SceneObject* unpooled = TemplateOrigin::Instantiate("Ball");  // PoolObject never initialised
  Ref<SceneObject> bareRef(bare), unpooledRef(unpooled);
  OrrinPoolExtension::DestroyCopy(bare);
  OrrinPoolExtension::DestroyCopy(unpooled->GetComponent<HookRecorder>());
  OrrinPoolExtension::DestroyCopy(static_cast<SceneObject*>(nullptr));
  Frames(1);
  EXPECT_FALSE(bareRef);
  EXPECT_FALSE(unpooledRef);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(PoolObjectTest, CreateCopyGoesThroughThePoolOrClonesTheTemplate) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 2, 2, false)});
  PoolObject* pooled = pool->Get("Ball");
  SceneObject* fromPool = OrrinPoolExtension::CreateCopy(pooled);
  ASSERT_NE(fromPool, nullptr);
  EXPECT_EQ(fromPool->GetComponent<PoolObject>()->ID(), "Ball");
  EXPECT_EQ(pool->FreeCount("Ball"), 0u);
  // Both prepared copies are out by now. The refusal reaches the caller as null; there is no
  // fallback to cloning for a pooled object.
  EXPECT_EQ(OrrinPoolExtension::CreateCopyAs<HookRecorder>(&pooled->GetSceneObject()), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, Limit("Ball")), 1);

  SceneObject* original = TemplateOrigin::Instantiate("Ball");
  original->GetTransform().SetPosition({0, 7, 0});
  original->GetTransform().SetLocalScale({1, 1, 5});
  // The original was never initialised, so this clones its template and then carries over the
  // original's current position and scale. Without that step the clone would stand at the
  // template's (1, 2, 3).
  HookRecorder* clone = OrrinPoolExtension::CreateCopyAs<HookRecorder>(original->GetComponent<HookRecorder>());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(&clone->GetSceneObject(), original);
  EXPECT_EQ(clone->GetTransform().Position(), (Vector3{0, 7, 0}));
  EXPECT_EQ(clone->GetTransform().LocalScale(), (Vector3{1, 1, 5}));
  // No "disable" appears, unlike in a pooled copy's history, because a clone never waits in a free
  // list.
  EXPECT_EQ(clone->hooks, (std::vector<std::string>{"create", "enable"}));
  EXPECT_FALSE(clone->GetSceneObject().GetComponent<PoolObject>()->IsInitialized());

  SceneObject* handMade = SceneObject::Create("HandMade");
  EXPECT_EQ(OrrinPoolExtension::CreateCopy(handMade), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Scene object HandMade cannot be copied: it was not made from a template!"), 1);
}

TEST_F(PoolObjectTest, DestroyingTheComponentRaisesOnDestroy) {
  ObjectsPool* pool = MakePool({Entry("Ball", "Ball", 1, 1, false)});
  PoolObject* copy = pool->Get("Ball");
  int raised = 0;
  copy->onDestroy.Add([&raised](PoolObject*) { ++raised; });
  // Bypasses the pool. The event is raised when the frame carries out the destruction, not at this
  // call, and the copy does not return to the free list.
  SceneObject::Destroy(&copy->GetSceneObject());
  EXPECT_EQ(raised, 0);
  Frames(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(pool->FreeCount("Ball"), 0u);
}

TEST_F(PoolObjectTest, IniterGivesItsPoolObjectTheAuthoredIdAtCreation) {
  // Inactive at first so that the id can be changed before creation, which is when the initer
  // passes it on.
  SceneObject* placed = SceneObject::Create("Placed", nullptr, false);
  auto* poolObject = placed->AddComponent<PoolObject>();
  auto* initer = placed->AddComponent<PoolObjectIniter>();
  // Fills in the object's name as the default id.
  initer->Reset();
  EXPECT_EQ(initer->id, "Placed");
  initer->id = "Ball";
  EXPECT_FALSE(poolObject->IsInitialized());
  placed->SetActive(true);
  EXPECT_TRUE(poolObject->IsInitialized());
  EXPECT_EQ(poolObject->ID(), "Ball");

  // This object is active, so the initer runs at once, finds no PoolObject beside it and logs the
  // error.
  SceneObject::Create("Lonely")->AddComponent<PoolObjectIniter>("Ball");
  EXPECT_EQ(log.Count(LogLevel::Error, "PoolObjectIniter: Lonely has no PoolObject to initialise!"), 1);
}

}  // namespace
