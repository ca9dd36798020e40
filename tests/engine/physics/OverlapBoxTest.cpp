/*
 * Checks which colliders a box query reports, from the geometry of single pairs to layers, order,
 * and objects that change between queries. The table test builds one collider per case and asks
 * both OverlapBox and CheckBox, which must agree. The later tests keep several colliders and check
 * that results follow the order in which they were enabled, and that a batch of boxes gives the
 * same hits as separate queries.
 */
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class OverlapBoxTest : public physics_test::PhysicsTest {};

struct OverlapCase {
  const char* name;
  physics_test::BoxSetup collider;
  Vector3 queryCenter;
  // Half lengths, while the collider's size is in full lengths: (1, 1, 1) here is as large as a
  // collider of (2, 2, 2).
  Vector3 queryHalfExtents;
  Vector3 queryEuler;
  bool overlaps;
};

// How far the corner of a 2 x 2 square reaches once turned by 45 degrees. It is computed when the
// program starts, so it must stay above the table that uses it: within one file such values are
// set in order of definition.
const float kRoot2 = std::sqrt(2.0f);

// The collider is a 2 x 2 x 2 box at the origin unless the case says otherwise.
const OverlapCase kCases[] = {
    {"interpenetrating", {{0, 0, 0}, {2, 2, 2}}, {1.5f, 0, 0}, {1, 1, 1}, {}, true},
    {"query inside collider", {{0, 0, 0}, {2, 2, 2}}, {0.2f, 0.1f, 0}, {0.1f, 0.1f, 0.1f}, {}, true},
    {"collider inside query", {{0, 0, 0}, {2, 2, 2}}, {0, 0, 0}, {5, 5, 5}, {}, true},
    {"separated", {{0, 0, 0}, {2, 2, 2}}, {3.5f, 0, 0}, {1, 1, 1}, {}, false},
    {"sharing a face", {{0, 0, 0}, {2, 2, 2}}, {2, 0, 0}, {1, 1, 1}, {}, false},
    {"sharing an edge", {{0, 0, 0}, {2, 2, 2}}, {2, 2, 0}, {1, 1, 1}, {}, false},
    {"sharing a corner", {{0, 0, 0}, {2, 2, 2}}, {2, -2, 2}, {1, 1, 1}, {}, false},
    {"collider turned 45, reaching in", {{0, 0, 0}, {2, 2, 2}, {0, 45, 0}}, {2.3f, 0, 0}, {1, 1, 1}, {}, true},
    {"collider turned 45, just short", {{0, 0, 0}, {2, 2, 2}, {0, 45, 0}}, {2.5f, 0, 0}, {1, 1, 1}, {}, false},
    // Bounding boxes overlap, but the turned face separates them.
    {"turned, clear of the diagonal face", {{0, 0, 0}, {2, 2, 2}, {0, 45, 0}}, {1.25f, 0, 1.25f}, {0.5f, 0.5f, 0.5f}, {}, false},
    {"turned, across the diagonal face", {{0, 0, 0}, {2, 2, 2}, {0, 45, 0}}, {1.15f, 0, 1.15f}, {0.5f, 0.5f, 0.5f}, {}, true},
    {"both turned 45, faces touching", {{0, 0, 0}, {2, 2, 2}, {0, 45, 0}}, {kRoot2, 0, kRoot2}, {1, 1, 1}, {0, 45, 0}, false},
    {"both turned 45, faces pressed", {{0, 0, 0}, {2, 2, 2}, {0, 45, 0}}, {1.3f, 0, 1.3f}, {1, 1, 1}, {0, 45, 0}, true},
    // Only the axis across the two crossing edges separates these: the collider's ridge
    // runs along z at y = sqrt 2, the query's keel along x.
    {"crossing edges, apart", {{0, 0, 0}, {2, 2, 2}, {0, 0, 45}}, {0, 2 * kRoot2 + 0.01f, 0}, {1, 1, 1}, {45, 0, 0}, false},
    {"crossing edges, touching", {{0, 0, 0}, {2, 2, 2}, {0, 0, 45}}, {0, 2 * kRoot2, 0}, {1, 1, 1}, {45, 0, 0}, false},
    {"crossing edges, pressed", {{0, 0, 0}, {2, 2, 2}, {0, 0, 45}}, {0, 2 * kRoot2 - 0.01f, 0}, {1, 1, 1}, {45, 0, 0}, true},
    // A flat cell panel (zero thickness) lying on the water against a 1 x 1 x 3 ship.
    {"flat panel under the ship", {{0, 0, 0}, {1, 1, 3}}, {0, 0, 1}, {0.5f, 0.5f, 0}, {90, 0, 0}, true},
    {"flat panel beside the ship", {{0, 0, 0}, {1, 1, 3}}, {1, 0, 1}, {0.5f, 0.5f, 0}, {90, 0, 0}, false},
    {"flat panel beyond the ship's end", {{0, 0, 0}, {1, 1, 3}}, {0, 0, 2}, {0.5f, 0.5f, 0}, {90, 0, 0}, false},
    {"ship turned, panel at its stern", {{0.5f, 0, 0.5f}, {1, 1, 3}, {0, 90, 0}}, {-1, 0, 0.5f}, {0.5f, 0.5f, 0}, {90, 0, 0}, true},
};

// Contact alone is no overlap, so the cases come in pairs just short of and just past it. Turned
// by 45, the collider reaches x = 1.414: a query face at 2.3 - 1 = 1.3 is inside, one at 1.5 is
// not. Its diagonal face lies 1 from the centre: the query at 1.25 has its nearest corner at
// (0.75, 0.75), 1.06 away and clear, while the one at 1.15 has it 0.92 away and overlaps.
TEST_F(OverlapBoxTest, TableOfBoxPairs) {
  for (const OverlapCase& c : kCases) {
    // Removes the collider of the previous case, which could otherwise answer this query.
    EngineRuntime::Reset();
    MakeBox("collider", c.collider);
    Quaternion rotation = Quaternion::Euler(c.queryEuler);
    bool found = !Physics::OverlapBox(c.queryCenter, c.queryHalfExtents, rotation).empty();
    EXPECT_EQ(found, c.overlaps) << c.name;
    EXPECT_EQ(Physics::CheckBox(c.queryCenter, c.queryHalfExtents, rotation), c.overlaps) << c.name;
  }
}

TEST_F(OverlapBoxTest, ReturnsEveryOverlappingColliderOfTheMaskInEnableOrder) {
  // The last value is the layer. The query spans x from -2 to 2, so "far" is out of reach and
  // "other layer" is shut out by the mask alone.
  MakeBox("b", {{1, 0, 0}, Vector3::One(), {}, 8});
  MakeBox("a", {{-1, 0, 0}, Vector3::One(), {}, 8});
  MakeBox("other layer", {{0, 0, 0}, Vector3::One(), {}, 9});
  MakeBox("far", {{10, 0, 0}, Vector3::One(), {}, 8});

  std::vector<Ref<Collider>> found;
  Physics::OverlapBox({0, 0, 0}, {2, 1, 1}, Quaternion::Identity(), Layers::MaskOf(8), found);
  ASSERT_EQ(found.size(), 2u);
  // "b" was made first and comes first, though it sorts after "a" by name and by x.
  EXPECT_EQ(NameOf(found[0]), "b");
  EXPECT_EQ(NameOf(found[1]), "a");

  // Without a mask the collider on layer 9 is found as well.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {2, 1, 1}).size(), 3u);
  EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, {2, 1, 1}, Quaternion::Identity(), Layers::MaskOf(7)));
}

TEST_F(OverlapBoxTest, SeesMovedAndDeactivatedObjects) {
  BoxCollider* ship = MakeBox("ship", {0, 0, 0});
  const Vector3 probe{5, 0, 0};
  const Vector3 half{0.5f, 0.5f, 0.5f};
  EXPECT_FALSE(Physics::CheckBox(probe, half));

  ship->GetTransform().SetPosition({5.2f, 0, 0});
  // Passes the moved transform on to the physics side before the next query. The switches below
  // are seen without this call.
  Physics::SyncTransforms();
  EXPECT_TRUE(Physics::CheckBox(probe, half));

  ship->GetSceneObject().SetActive(false);
  EXPECT_FALSE(Physics::CheckBox(probe, half));
  // The object is active again before its collider is disabled, so the last check depends on the
  // collider's own switch.
  ship->GetSceneObject().SetActive(true);
  ship->SetEnabled(false);
  EXPECT_FALSE(Physics::CheckBox(probe, half));
}

// Queries keep a list per layer mask; what changes between two queries must still be seen.
TEST_F(OverlapBoxTest, ALayerMaskSeesLayerChangesAndNewCollidersBetweenQueries) {
  const LayerMask ships = Layers::MaskOf(8);
  const Vector3 half{2, 1, 1};
  BoxCollider* cell = MakeBox("cell", {{0, 0, 0}, Vector3::One(), {}, 9});
  // This first query has no hits, but it makes the list for the mask exist before the layer
  // changes; without it the next check would prove less.
  EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, half, Quaternion::Identity(), ships));

  cell->GetSceneObject().SetLayer(8);
  EXPECT_TRUE(Physics::CheckBox({0, 0, 0}, half, Quaternion::Identity(), ships));
  MakeBox("late ship", {{1, 0, 0}, Vector3::One(), {}, 8});
  std::vector<Ref<Collider>> found;
  Physics::OverlapBox({0, 0, 0}, half, Quaternion::Identity(), ships, found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(NameOf(found[1]), "late ship");

  cell->GetSceneObject().SetLayer(9);
  // The two colliders leave the mask in different ways, one by its layer and one by being
  // disabled, and both must be gone.
  found[1]->SetEnabled(false);
  EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, half, Quaternion::Identity(), ships));
}

TEST_F(OverlapBoxTest, ABatchFindsWhatOneQueryPerBoxFindsInTheSameOrder) {
  // Ships stand 1 apart, each turned 30 degrees more than the last, so the boxes meet them at
  // varied angles. The cell on layer 9 stands among them and must not appear in the results.
  for (int i = 0; i < 6; ++i) MakeBox("ship", {{static_cast<float>(i), 0, 0}, {0.9f, 1, 0.9f}, {0, 30.0f * i, 0}, 8});
  MakeBox("cell", {{2, 0, 0}, Vector3::One(), {}, 9});
  const LayerMask ships = Layers::MaskOf(8);
  std::vector<BoxQuery> boxes;
  std::vector<std::pair<std::size_t, Collider*>> expected;
  std::vector<Ref<Collider>> one;
  for (int i = 0; i < 8; ++i) {
    Vector3 center{0.7f * static_cast<float>(i) - 0.5f, 0, 0.3f};
    // No thickness, and the pitch of 90 below lays the panel flat, as in the panel cases of the
    // table.
    Vector3 halfExtents{0.5f, 0.5f, 0};
    Quaternion rotation = Quaternion::Euler({90, 15.0f * i, 0});
    boxes.push_back(Physics::QueryBox(center, halfExtents, rotation));
    // The same vector serves all eight queries, so each call has to replace its contents;
    // leftovers would be listed again under the wrong box.
    Physics::OverlapBox(center, halfExtents, rotation, ships, one);
    for (const Ref<Collider>& c : one) expected.emplace_back(static_cast<std::size_t>(i), c.Get());
  }
  std::vector<BoxOverlap> hits;
  EXPECT_EQ(Physics::OverlapBoxes(boxes, ships, hits), expected.size());
  std::vector<std::pair<std::size_t, Collider*>> batch;
  // Pairs of box index and collider pointer let one comparison check the hits, their grouping by
  // box and their order within it.
  for (const BoxOverlap& hit : hits) batch.emplace_back(hit.box, hit.collider.Get());
  EXPECT_EQ(batch, expected);
  // More hits than boxes means that at least one box has two or more; otherwise the order within a
  // box would go untested.
  EXPECT_GT(expected.size(), boxes.size());  // the case has boxes that touch several ships
}

}  // namespace
