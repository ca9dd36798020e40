/*
 * Checks the transform hierarchy and its quaternions against poses worked out by hand, then checks
 * the change stamps and the kept world frame built on them. The pose tests set local or world
 * values and read the other side back through the parent chain. The stamp tests take a clock
 * reading, make a change and ask whether a transform or its subtree counts as unchanged since
 * then. The world-frame tests compare LocalToWorld with the separate point and position queries,
 * or with a matrix product. Vector results are compared through one helper with an absolute
 * tolerance per component.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Mathf.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The tolerance is absolute and applies to x, y and z separately. A failed check does not stop the
// test, so one call can report up to three components.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public salvo_test::EngineTest {};

struct EulerCase {
  Vector3 euler;
  Vector3 forward;
};

TEST_F(TransformTest, EulerAnglesRotateZThenXThenY) {
  // Yaw about up turns forward toward right; pitch about right turns it down.
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 90, 0}, {1, 0, 0}},
      {{90, 0, 0}, {0, -1, 0}},
      {{0, 180, 0}, {0, 0, -1}},
      {{0, 0, 90}, {0, 0, 1}},
  };
  // Rotating the forward axis compares directions instead of quaternion components, where q and -q
  // would differ though they stand for the same rotation.
  for (const auto& c : cases) {
    ExpectNear(Quaternion::Euler(c.euler) * Vector3::Forward(), c.forward);
  }
}

TEST_F(TransformTest, EulerDegreesRoundTripInZeroTo360) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 300, 200}};
  // Different angle triples can describe one rotation, so the angles themselves are not compared
  // here. Two perpendicular axes landing in the same place fix the whole rotation; forward alone
  // would miss a roll about it.
  for (Vector3 e : cases) {
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    ExpectNear(Quaternion::Euler(back) * Vector3::Forward(), Quaternion::Euler(e) * Vector3::Forward());
    ExpectNear(Quaternion::Euler(back) * Vector3::Up(), Quaternion::Euler(e) * Vector3::Up());
    // The range is half open: a yaw of 270 has to come back as about 270 and not as -90, and a
    // full turn reads as 0, not 360.
    EXPECT_GE(back.y, 0.0f);
    EXPECT_LT(back.y, 360.0f);
  }
  // This triple is already in range and its pitch is far from 90 degrees, so the angles can be
  // compared directly. The tolerance is wider because the values are degrees, not unit vectors.
  ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, WorldPoseFollowsTheParentChain) {
  SceneObject* parent = SceneObject::Create("p");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetEulerAngles({0, 90, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  SceneObject* child = SceneObject::Create("c", &parent->GetTransform());
  // The local point is scaled, turned, then shifted: (0,0,1) becomes (0,0,2), the yaw of 90 makes
  // it (2,0,0), and the parent's position gives (12,0,0).
  child->GetTransform().SetLocalPosition({0, 0, 1});
  ExpectNear(child->GetTransform().Position(), {12, 0, 0});
  ExpectNear(child->GetTransform().Forward(), {1, 0, 0});
  // Setting a world position runs the chain backwards: the offset from the parent is (0,4,0), the
  // yaw leaves it alone, and dividing by the scale of 2 gives the local (0,2,0).
  child->GetTransform().SetPosition({10, 4, 0});
  ExpectNear(child->GetTransform().LocalPosition(), {0, 2, 0});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
  SceneObject* a = SceneObject::Create("a");
  a->GetTransform().SetPosition({5, 0, 0});
  a->GetTransform().SetEulerAngles({0, 90, 0});
  SceneObject* b = SceneObject::Create("b");
  b->GetTransform().SetPosition({1, 2, 3});
  // With true the world pose is kept, so the local pose has to absorb the new parent's: b still
  // faces (0,0,1) although its parent is turned by 90 degrees.
  b->GetTransform().SetParent(&a->GetTransform(), true);
  ExpectNear(b->GetTransform().Position(), {1, 2, 3});
  ExpectNear(b->GetTransform().Forward(), {0, 0, 1});
  SceneObject* c = SceneObject::Create("c");
  c->GetTransform().SetPosition({1, 0, 0});
  // With false the local values are kept and the world pose follows from them: the parent's yaw
  // turns (1,0,0) into (0,0,-1), and adding (5,0,0) gives (5,0,-1).
  c->GetTransform().SetParent(&a->GetTransform(), false);
  ExpectNear(c->GetTransform().LocalPosition(), {1, 0, 0});
  ExpectNear(c->GetTransform().Position(), {5, 0, -1});
  // A null parent makes c a root again. Its pose is kept, and it has to belong to the active scene
  // afterwards.
  c->GetTransform().SetParent(nullptr, true);
  ExpectNear(c->GetTransform().Position(), {5, 0, -1});
  EXPECT_EQ(c->GetScene(), &SceneManager::ActiveScene());
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b", &a->GetTransform());
  // This would close a cycle, and a walk up the parents would then not end. The call has to leave
  // both links as they were and log exactly one error.
  a->GetTransform().SetParent(&b->GetTransform());
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  SceneObject* a = SceneObject::Create("a");
  a->GetTransform().SetPosition({0, 0, 0});
  // The target lies halfway between right and forward, which is a yaw of 45 degrees. Checking all
  // three axes also shows that no roll was added.
  a->GetTransform().LookAt(Vector3{3, 0, 3});
  ExpectNear(a->GetTransform().Forward(), Vector3{1, 0, 1}.Normalized());
  ExpectNear(a->GetTransform().Up(), {0, 1, 0});
  ExpectNear(a->GetTransform().Right(), Vector3{1, 0, -1}.Normalized());
}

TEST_F(TransformTest, QuaternionHelpers) {
  Quaternion a = Quaternion::Euler(0, 0, 0);
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  // The limit of 30 degrees is less than the 90 between the two rotations, so the step stops at 30
  // and does not reach b.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-2f);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward(), Quaternion::Euler(0, 45, 0) * Vector3::Forward());
  ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 1, 0}) * Vector3{1, 0, 0}, {0, 1, 0});
}

// A world result kept since a clock reading stays valid until a pose up the chain changes.
TEST_F(TransformTest, PoseStampsSeeEveryChangeUpTheChain) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* middle = SceneObject::Create("middle", &root->GetTransform());
  SceneObject* leaf = SceneObject::Create("leaf", &middle->GetTransform());
  SceneObject* other = SceneObject::Create("other");
  // The entries run in this order and build on each other: the leaf hangs under other only after
  // the reparent entry, which is what lets the next entry reach it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"root position", [&] { root->GetTransform().SetLocalPosition({1, 0, 0}); }},
      {"middle rotation", [&] { middle->GetTransform().SetRotation(Quaternion::Euler(0, 30, 0)); }},
      {"middle scale", [&] { middle->GetTransform().SetLocalScale({2, 2, 2}); }},
      {"leaf euler", [&] { leaf->GetTransform().SetLocalEulerAngles({0, 0, 10}); }},
      {"leaf world position", [&] { leaf->GetTransform().SetPosition({3, 0, 0}); }},
      {"reparent, pose dropped", [&] { leaf->GetTransform().SetParent(&other->GetTransform(), false); }},
      {"new parent moved", [&] { other->GetTransform().SetLocalPosition({0, 5, 0}); }},
  };
  for (const auto& [name, change] : changes) {
    // A new reading before each change makes the earlier ones count as old. The first check needs
    // that, and it ties the second check to this one change.
    std::uint64_t clock = Transform::PoseClock();
    EXPECT_TRUE(leaf->GetTransform().PoseUnchangedSince(clock)) << name;
    change();
    EXPECT_FALSE(leaf->GetTransform().PoseUnchangedSince(clock)) << name;
  }
  std::uint64_t clock = Transform::PoseClock();
  root->GetTransform().SetLocalPosition({9, 9, 9});  // no longer up the leaf's chain
  EXPECT_TRUE(leaf->GetTransform().PoseUnchangedSince(clock));
  // The middle object still hangs under the root, so the same change that leaves the leaf alone
  // has to show here.
  EXPECT_FALSE(middle->GetTransform().PoseUnchangedSince(clock));
}

// The kept world frame answers as the quaternion queries do after any change up the chain,
// whichever transforms were read in between (a read frame must not hide a later change).
// A subtree reads as changed after any change inside it or above it, including children
// attached or moved in, however many changes came between two readings; a change beside
// it does not count.
TEST_F(TransformTest, SubtreeStampsSeeEveryChangeBelowAndAbove) {
  // The change receives the objects of a newly built hierarchy, and changed is the answer expected
  // for field, the transform whose subtree is asked about.
  struct Case {
    const char* name;
    std::function<void(SceneObject& top, SceneObject& field, SceneObject& leaf, SceneObject& beside)> change;
    bool changed;
  };
  const Case cases[] = {
      {"nothing", [](SceneObject&, SceneObject&, SceneObject&, SceneObject&) {}, false},
      {"a change beside", [](SceneObject&, SceneObject&, SceneObject&, SceneObject& beside) {
         beside.GetTransform().SetLocalPosition({1, 0, 0});
       }, false},
      {"a leaf moved twice", [](SceneObject&, SceneObject&, SceneObject& leaf, SceneObject&) {
         leaf.GetTransform().SetLocalPosition({1, 0, 0});
         leaf.GetTransform().SetLocalPosition({2, 0, 0});
       }, true},
      {"a change above", [](SceneObject& top, SceneObject&, SceneObject&, SceneObject&) {
         top.GetTransform().SetLocalScale({2, 2, 2});
       }, true},
      {"a child attached", [](SceneObject&, SceneObject&, SceneObject& leaf, SceneObject&) {
         SceneObject::Create("new", &leaf.GetTransform());
       }, true},
      {"a moved object taken in", [](SceneObject&, SceneObject& field, SceneObject&, SceneObject& beside) {
         beside.GetTransform().SetLocalPosition({3, 0, 0});
         beside.GetTransform().SetParent(&field.GetTransform());
       }, true},
  };
  for (const Case& c : cases) {
    // The chain is top, field, cell, leaf, with beside as a sibling of field. The leaf sits two
    // levels below field, so its changes have to be noticed through cell.
    SceneObject* top = SceneObject::Create("top");
    SceneObject* field = SceneObject::Create("field", &top->GetTransform());
    SceneObject* cell = SceneObject::Create("cell", &field->GetTransform());
    SceneObject* leaf = SceneObject::Create("leaf", &cell->GetTransform());
    SceneObject* beside = SceneObject::Create("beside", &top->GetTransform());
    // A reading, changes in the leaf, a second reading: the stamps after the first reading
    // must not hide the changes after the second.
    Transform::SubtreeClock();
    leaf->GetTransform().SetLocalPosition({5, 0, 0});
    beside->GetTransform().SetLocalPosition({5, 0, 0});
    const std::uint64_t clock = Transform::SubtreeClock();
    EXPECT_TRUE(field->GetTransform().SubtreeUnchangedSince(clock)) << c.name;
    c.change(*top, *field, *leaf, *beside);
    EXPECT_EQ(!field->GetTransform().SubtreeUnchangedSince(clock), c.changed) << c.name;
  }
}

TEST_F(TransformTest, WorldFrameFollowsEveryChangeUpTheChain) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* middle = SceneObject::Create("middle", &root->GetTransform());
  SceneObject* leaf = SceneObject::Create("leaf", &middle->GetTransform());
  SceneObject* other = SceneObject::Create("other");
  // The uneven scale matters once middle moves under this object: a rotated child below a
  // stretched parent is where the frame and the point query could disagree.
  other->GetTransform().SetLocalScale({1, 3, 1});
  // Three different non-zero components let a swapped axis or a wrong sign show in the result.
  const Vector3 probe{0.5f, -1.0f, 2.0f};
  auto expectFrameMatches = [&](const Transform& t) {
    ExpectNear(t.LocalToWorld().Point(probe), t.TransformPoint(probe), 1e-4f);
    ExpectNear(t.LocalToWorld().origin, t.Position(), 1e-4f);
  };
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"root position", [&] { root->GetTransform().SetLocalPosition({1, 0, 0}); }},
      {"root uniform scale", [&] { root->GetTransform().SetLocalScale({2, 2, 2}); }},
      {"middle rotation", [&] { middle->GetTransform().SetRotation(Quaternion::Euler(0, 30, 0)); }},
      {"leaf euler", [&] { leaf->GetTransform().SetLocalEulerAngles({0, 0, 10}); }},
      {"leaf world position", [&] { leaf->GetTransform().SetPosition({3, 0, 0}); }},
      {"root turned after the leaf was read", [&] { root->GetTransform().Rotate({10, 0, 0}); }},
      {"middle moved to a parent, pose kept", [&] { middle->GetTransform().SetParent(&other->GetTransform(), true); }},
      {"new parent moved", [&] { other->GetTransform().SetLocalPosition({0, 5, 0}); }},
      {"middle back to the root, pose dropped", [&] { middle->GetTransform().SetParent(nullptr, false); }},
  };
  for (const auto& [name, change] : changes) {
    // The comparisons fail inside ExpectNear, whose line says nothing about the step, so the trace
    // adds the name of the change.
    SCOPED_TRACE(name);
    // Reading the leaf first gives it a frame from before the change. The read afterwards then has
    // to notice that this frame is out of date.
    expectFrameMatches(leaf->GetTransform());
    change();
    expectFrameMatches(leaf->GetTransform());
    expectFrameMatches(middle->GetTransform());
    expectFrameMatches(root->GetTransform());
  }
}

// Under a rotated non-uniform scale the frame shears as the matrices of the chain do.
TEST_F(TransformTest, WorldFrameComposesAsMatrices) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform().SetLocalScale({2, 1, 1});
  SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
  child->GetTransform().SetLocalEulerAngles({0, 0, 45});
  child->GetTransform().SetLocalPosition({1, 1, 0});
  // The child's x axis (h,h,0) is stretched by the parent to (2h,h,0) and its y axis (-h,h,0) to
  // (-2h,h,0). Their dot product is -4h²+h² = -1.5, so they are no longer perpendicular, which a
  // position, rotation and scale could not express.
  const Transform::WorldFrame& frame = child->GetTransform().LocalToWorld();
  const float h = std::sqrt(0.5f);
  ExpectNear(frame.axes[0], {2 * h, h, 0});
  ExpectNear(frame.axes[1], {-2 * h, h, 0});
  ExpectNear(frame.axes[2], {0, 0, 1});
  ExpectNear(frame.origin, {2, 1, 0});
}

}  // namespace
