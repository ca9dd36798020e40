/*
 * Checks which virtual camera the brain makes live and how it brings the real camera there, by a
 * cut or an eased blend. Tests alter priorities, enabled states, blend time or targets, run frames
 * so that the brain can react, and then read the real camera's pose and lens. Each switch is also
 * logged through the brain's change event. A frame lasts 1/60 s, so the fixture's one-second blend
 * takes 60 frames after the one that starts it.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::CameraBrain;
using engine::Vector3;
using engine::VirtualCamera;

// Two virtual cameras 10 units apart with different lenses; the brain blends over 1 s.
class CameraBrainTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* o = engine::SceneObject::Create("MainCamera");
    camera = o->AddComponent<engine::Camera>();
    camera->isMain = true;
    brain = o->AddComponent<CameraBrain>();
    brain->defaultBlend.time = 1.0f;
    // The incoming camera is first in each pair and the outgoing one second; either is null when
    // there is none.
    brain->liveCameraChanged.Add([this](VirtualCamera* in, VirtualCamera* out) { changes.emplace_back(in, out); });
    // The creation order matters as well as the priorities: b is enabled after a, which decides
    // the tie tested below.
    a = MakeVirtualCamera("Landscape", 5, {0, 0, 0}, 40.0f);
    b = MakeVirtualCamera("Tactic", 1, {10, 0, 0}, 80.0f);
  }

  static VirtualCamera* MakeVirtualCamera(const char* name, int priority, Vector3 position, float fov) {
    auto* v = engine::SceneObject::Create(name)->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->lens.fieldOfView = fov;
    v->GetTransform().SetPosition(position);
    return v;
  }

  // With a at x = 0 and b at x = 10, this is ten times the eased progress of a blend from a to b.
  float X() const { return camera->GetTransform().Position().x; }

  engine::Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  VirtualCamera* a = nullptr;
  VirtualCamera* b = nullptr;
  std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
};

// There is no outgoing camera to blend from, so the first choice is a cut even though the default
// blend lasts 1 s.
TEST_F(CameraBrainTest, CutsToTheHighestPriorityAtFirst) {
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(a, static_cast<VirtualCamera*>(nullptr)));
}

TEST_F(CameraBrainTest, BlendsPoseAndLensWithEaseInOut) {
  Frames(1);
  b->priority = 10;
  Frames(1);  // the change: the blend starts at 0
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(X(), 0.0f);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1], std::make_pair(b, a));

  Frames(15);  // 0.25 s: 3t^2 - 2t^3 = 0.15625
  EXPECT_NEAR(X(), 1.5625f, 1e-3f);
  Frames(15);  // 0.5 s: half way
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);
  EXPECT_TRUE(brain->IsBlending());
  // These bring the total to 60 frames, the full second. The end of a blend is not a camera
  // change, so the log still holds two entries.
  Frames(30);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(CameraBrainTest, ZeroBlendTimeCuts) {
  brain->defaultBlend.time = 0.0f;
  // This frame makes a live first. Without it b would be the first choice, which cuts whatever the
  // blend time is.
  Frames(1);
  b->priority = 10;
  Frames(1);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

// One frame starts the blend and 30 more reach 0.5 s, so x = 5. The way back starts from that
// point, not from b, and takes a full second again: 30 frames later it is half way from 5 to 0, at
// 2.5.
TEST_F(CameraBrainTest, ChangeDuringABlendStartsFromWhereTheCameraIs) {
  Frames(1);
  b->priority = 10;
  Frames(31);  // half way: x = 5
  b->priority = 0;
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  Frames(30);
  EXPECT_NEAR(X(), 2.5f, 1e-3f);
  Frames(30);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

// Switching a off and on makes it the most recently enabled, so it wins the tie at priority 5.
// Deactivating its scene object takes it out just as disabling the component does. When no camera
// is left, the change is still reported, with null as the incoming one.
TEST_F(CameraBrainTest, TiesGoToTheMostRecentlyEnabledAndDisablingFallsBack) {
  b->priority = 5;
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  a->SetEnabled(false);
  a->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  a->GetSceneObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  b->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(changes.back(), std::make_pair(static_cast<VirtualCamera*>(nullptr), b));
}

// At half scale the 60 frames after the starting one advance the blend by 0.5 s, to x = 5.
// Ignoring the scale from there keeps the progress made, and 30 frames at full speed supply the
// other 0.5 s.
TEST_F(CameraBrainTest, TimeScaleSlowsTheBlendUnlessIgnored) {
  Frames(1);
  engine::Time::SetTimeScale(0.5f);
  b->priority = 10;
  Frames(61);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  brain->ignoreTimeScale = true;
  Frames(30);
  EXPECT_FALSE(brain->IsBlending());
}

// The offset is added to the target's position: (4, 0, 6) + (0, 5, -10) = (4, 5, -4). The view
// direction back to the ship is then (0, -5, 10), normalised. State gives this without a frame
// having run.
TEST_F(CameraBrainTest, FollowAndLookAtTargetsSetThePose) {
  engine::SceneObject* ship = engine::SceneObject::Create("Ship");
  ship->GetTransform().SetPosition({4, 0, 6});
  b->follow = &ship->GetTransform();
  b->followOffset = {0, 5, -10};
  b->lookAt = &ship->GetTransform();
  engine::CameraState s = b->State();
  EXPECT_EQ(s.position, Vector3(4, 5, -4));
  Vector3 forward = s.rotation * Vector3::Forward();
  Vector3 expected = Vector3{0, -5, 10}.Normalized();
  EXPECT_NEAR(forward.x, expected.x, 1e-5f);
  EXPECT_NEAR(forward.y, expected.y, 1e-5f);
  EXPECT_NEAR(forward.z, expected.z, 1e-5f);

  b->priority = 10;
  // With cuts only, the camera has to sit exactly on the followed pose, so moving the ship shows
  // that the target is read again on the next frame.
  brain->defaultBlend.time = 0.0f;
  Frames(1);
  ship->GetTransform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(camera->GetTransform().Position(), Vector3(0, 5, -10));
}

}  // namespace
