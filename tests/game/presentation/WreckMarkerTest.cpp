/*
 * Checks the wreck that a marker leaves where a ship sinks, by following one wreck object through
 * the ship's life. Place prepares it at the ship's position and heading, but it draws nothing
 * until the ship is deactivated. Reactivating the ship withdraws it, and the next sinking uses the
 * same object again. Destroying the ship must put the wreck away as well.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/WreckMarker.h"
#include "game/ships/ShipController.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class WreckMarkerTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    ship = SceneObject::Create("Ship");
    ship->GetTransform().SetPosition({4, 0.2f, -6});
    ship->GetTransform().SetEulerAngles({0, 90, 0});
    hull = ship->AddComponent<ShipController>();
    marker = ship->AddComponent<WreckMarker>();
  }
  // Renderers drawn now under the wreck (active objects, enabled renderers).
  static int DrawnParts(SceneObject& object) {
    int drawn = 0;
    if (!object.ActiveInHierarchy()) return 0;
    if (auto* r = object.GetComponent<engine::MeshRenderer>(); r && r->Enabled()) ++drawn;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) drawn += DrawnParts(*object.Child(i));
    return drawn;
  }
  // Unlike DrawnParts, this looks into inactive objects too, so a collider on a hidden part is
  // also found.
  static bool HasCollider(SceneObject& object) {
    if (object.GetComponent<engine::Collider>()) return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      if (HasCollider(*object.Child(i))) return true;
    }
    return false;
  }
  SceneObject* ship = nullptr;
  ShipController* hull = nullptr;
  WreckMarker* marker = nullptr;
};

TEST_F(WreckMarkerTest, TheWreckShowsOnceTheShipHasGoneUnderAndGoesWhenThePooledShipComesBack) {
  marker->Place(*hull, {2, 0.6f, 0.8f});
  SceneObject* wreck = marker->Wreck();
  ASSERT_NE(wreck, nullptr);
  EXPECT_EQ(wreck->GetTransform().Parent(), nullptr);  // outlives the ship's deactivation
  Frames(3);
  EXPECT_EQ(DrawnParts(*wreck), 0) << "hidden while the ship still sinks";

  ship->SetActive(false);
  Frames(1);
  EXPECT_GT(DrawnParts(*wreck), 0);
  EXPECT_FALSE(HasCollider(*wreck));
  const Vector3 at = wreck->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 4);
  EXPECT_FLOAT_EQ(at.z, -6);
  EXPECT_NEAR(wreck->GetTransform().EulerAngles().y, 90, 1e-3);
  Frames(120);
  EXPECT_NE(marker->Wreck(), nullptr) << "stays while the fleet is on the water";

  ship->SetActive(true);
  Frames(1);
  EXPECT_EQ(marker->Wreck(), nullptr);

  // The next sinking of the same ship takes the same object again.
  marker->Place(*hull, {2, 0.6f, 0.8f});
  EXPECT_EQ(marker->Wreck(), wreck);
}

TEST_F(WreckMarkerTest, AWreckWhoseShipIsDestroyedGoes) {
  marker->Place(*hull, {1, 0.6f, 0.5f});
  SceneObject* wreck = marker->Wreck();
  ship->SetActive(false);
  Frames(1);
  ASSERT_GT(DrawnParts(*wreck), 0);
  SceneObject::Destroy(ship);
  // The marker goes with its ship, so the test reads the wreck through the pointer taken earlier.
  // The wreck is expected to be switched off, not destroyed.
  Frames(2);
  EXPECT_FALSE(wreck->ActiveSelf());
}

}  // namespace
