/*
 * Registers two templates before each test and supplies the builders and expected log texts that
 * the tests share. A test describes its entries with Entry, passes them to MakePool, and compares
 * the outcome with the pose constants, the recorded hooks and the message helpers.
 */
#pragma once
// Shared set-up of the pool tests: a "Ball" template (a PoolObject and a hook recorder, at a
// non-trivial pose) and a pool made outside any batch, so its copies exist when MakePool
// returns.

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "tests/support/EngineTest.h"

namespace pool_test {

// Records the lifecycle hooks it receives.
class HookRecorder : public engine::Component {
 public:
  // Kept in call order and never cleared here, so a test sees the whole history of one object.
  std::vector<std::string> hooks;

 protected:
  void OnCreate() override { hooks.push_back("create"); }
  void OnEnable() override { hooks.push_back("enable"); }
  void OnDisable() override { hooks.push_back("disable"); }
};

// None of the three equals the default pose, so a copy that was reset to the default instead of to
// its stored pose fails the comparison.
inline const engine::Vector3 kBallPosition{1.0f, 2.0f, 3.0f};
inline const engine::Vector3 kBallRotation{0.0f, 90.0f, 0.0f};
inline const engine::Vector3 kBallScale{2.0f, 2.0f, 2.0f};

class PoolFixture : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, before templates are registered on top of it.
    EngineTest::SetUp();
    engine::Templates::Register("Ball", [](engine::SceneObject& root) {
      root.GetTransform().SetLocalPosition(kBallPosition);
      root.GetTransform().SetLocalEulerAngles(kBallRotation);
      root.GetTransform().SetLocalScale(kBallScale);
      root.AddComponent<Core::Pool::PoolObject>();
      root.AddComponent<HookRecorder>();
    });
    // A template without a PoolObject: the pool adds one.
    engine::Templates::Register("Plain", [](engine::SceneObject&) {});
  }

  static Core::Pool::PoolData Entry(std::string id, std::string templateName, int prepared, int max, bool runtime) {
    return Core::Pool::PoolData(std::move(id), Core::Pool::PoolRoot::Template(std::move(templateName)),
                                Core::Pool::PoolSettings{prepared, max, runtime});
  }

  // The object is active when the component is added, so the pool starts up within that call.
  static Core::Pool::ObjectsPool* MakePool(std::vector<Core::Pool::PoolData> datas) {
    engine::SceneObject* object = engine::SceneObject::Create("Pool");
    return object->AddComponent<Core::Pool::ObjectsPool>(std::move(datas));
  }

  // These texts must match what the pool logs to the letter, spelling included; changing one side
  // alone breaks the tests.
  static std::string Missing(const std::string& id) {
    return "Requested object \"" + id + "\" didnt represented in objects pool!";
  }
  static std::string Limit(const std::string& id) {
    return "Requested object \"" + id + "\" reached the limit of instaces and pool didnt contains any of this!";
  }
  static constexpr const char* kNotInitialized = "Requested object didnt initialized in objects pool!";
};

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Compares one angle between the rotations instead of four components, with a tolerance for
// rounding in Euler conversions.
inline void ExpectSameRotation(engine::Quaternion a, engine::Quaternion b) {
  EXPECT_NEAR(engine::Quaternion::Angle(a, b), 0.0f, 0.05f);
}

}  // namespace pool_test
