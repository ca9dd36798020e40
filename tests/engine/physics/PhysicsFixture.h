/*
 * MakeBox turns a BoxSetup into a live scene object: layer, position and angles are set first,
 * then the collider is added and given its size. NameOf and ExpectNear let a test compare the
 * collider and the vectors of a hit with what it expects.
 */
#pragma once
// Builds box colliders for the physics tests.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace physics_test {

struct BoxSetup {
  engine::Vector3 position{};
  engine::Vector3 size = engine::Vector3::One();
  engine::Vector3 euler{};
  int layer = 0;
};

class PhysicsTest : public salvo_test::EngineTest {
 protected:
  static engine::BoxCollider* MakeBox(const char* name, const BoxSetup& setup) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetLayer(setup.layer);
    o->GetTransform().SetPosition(setup.position);
    o->GetTransform().SetEulerAngles(setup.euler);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(setup.size);
    return box;
  }
  static engine::BoxCollider* MakeBox(const char* name, engine::Vector3 position) {
    // Size stays one on each axis, the angles zero and the layer 0.
    return MakeBox(name, BoxSetup{position});
  }
  static const std::string& NameOf(const engine::Ref<engine::Collider>& c) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string none = "(none)";
    return c ? c->GetSceneObject().Name() : none;
  }
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace physics_test
