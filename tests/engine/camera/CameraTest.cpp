/*
 * Checks the camera's conversions between screen pixels, viewport, world and clip space, its
 * projection matrix, its aspect and the choice of the main camera. The fixture picks lens values
 * that let expected points be worked out by hand, and the tests then change the pose, projection
 * mode or screen size. No frames are run between a change and a query, so the results have to
 * follow the current settings at once. Screen pixels start at the bottom-left with y upwards.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 1000 x 500 screen (aspect 2) and a camera at the origin looking along +z.
class CameraTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1000, 500);
    camera = engine::SceneObject::Create("Camera")->AddComponent<Camera>();
    // The angle is vertical: at 90 degrees the half height equals the depth, so the near plane at
    // 1 is 2 high and, with aspect 2, 4 wide. The orthographic size is also a half height, giving
    // a view 10 high and 20 wide.
    camera->fieldOfView = 90.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 100.0f;
    camera->orthographicSize = 5.0f;
  }

  Camera* camera = nullptr;
};

// Rays start on the near plane, not at the camera. Pixel (0, 0) in perspective maps to (-2, -1,
// 1), and since the camera is at the origin the direction is that same vector normalised. In
// orthographic mode the origin moves to (-10, -5, 1) while the direction stays +z.
TEST_F(CameraTest, ScreenPointToRayAtTheCentreAndCorners) {
  struct Case {
    const char* name;
    bool orthographic;
    Vector2 pixels;
    Vector3 origin;
    Vector3 direction;
  };
  const Case cases[] = {
      {"perspective centre", false, {500, 250}, {0, 0, 1}, {0, 0, 1}},
      {"perspective bottom-left", false, {0, 0}, {-2, -1, 1}, Vector3{-2, -1, 1}.Normalized()},
      {"perspective top-right", false, {1000, 500}, {2, 1, 1}, Vector3{2, 1, 1}.Normalized()},
      {"perspective top-left", false, {0, 500}, {-2, 1, 1}, Vector3{-2, 1, 1}.Normalized()},
      {"orthographic centre", true, {500, 250}, {0, 0, 1}, {0, 0, 1}},
      {"orthographic bottom-left", true, {0, 0}, {-10, -5, 1}, {0, 0, 1}},
      {"orthographic top-right", true, {1000, 500}, {10, 5, 1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->orthographic = c.orthographic;
    engine::Ray ray = camera->ScreenPointToRay(c.pixels);
    ExpectNear(ray.origin, c.origin);
    ExpectNear(ray.direction, c.direction);
  }
}

TEST_F(CameraTest, RaysFollowTheCameraPose) {
  // Looking straight down from 10 units up: the top of the screen is world +z.
  camera->GetTransform().SetPosition({0, 10, 0});
  // A pitch of 90 degrees turns the camera's forward to -y and its up to +z. The near plane then
  // lies at y = 10 - 1 = 9, and the top edge is 5 units along +z.
  camera->GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
  camera->orthographic = true;
  engine::Ray top = camera->ScreenPointToRay({500, 500});
  ExpectNear(top.origin, {0, 9, 5});
  ExpectNear(top.direction, {0, -1, 0});
  engine::Ray right = camera->ScreenPointToRay({1000, 250});
  ExpectNear(right.origin, {10, 9, 0});

  camera->orthographic = false;
  engine::Ray centre = camera->ScreenPointToRay({500, 250});
  ExpectNear(centre.origin, {0, 9, 0});
  ExpectNear(centre.direction, {0, -1, 0});
}

TEST_F(CameraTest, WorldToScreenRoundTripsAndAgreesWithTheProjectionMatrix) {
  camera->GetTransform().SetPosition({3, 12, -8});
  camera->GetTransform().SetRotation(Quaternion::Euler(50, 20, 5));
  const Vector3 points[] = {{3, 0, 4}, {0, 1, 2}, {6, -2, 10}, {2.5f, 3, 1}};
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    for (Vector3 p : points) {
      SCOPED_TRACE(ortho ? "orthographic" : "perspective");
      // The z of a screen point carries its depth in front of the camera; without it
      // ScreenToWorldPoint could not tell which point along the ray was meant.
      Vector3 screen = camera->WorldToScreenPoint(p);
      EXPECT_GT(screen.z, 0.0f);
      ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f);

      Vector3 viewport = camera->WorldToViewportPoint(p);
      // Viewport coordinates run from 0 to 1 and the matrix gives -1 to 1, so 0.5 corresponds to 0
      // and 1 to 1. This keeps the matrix used for drawing in step with the point conversions.
      Vector3 ndc = viewProjection.MultiplyPoint(p);
      EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4f);
      EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4f);
      EXPECT_NEAR(screen.x, viewport.x * 1000, 1e-2f);

      // The ray through the point's screen position passes through the point.
      engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
      Vector3 toPoint = p - ray.origin;
      // The dot product is the distance along the ray to the point nearest p, which holds only
      // because the direction has unit length. If the ray passes through p, that nearest point is
      // p itself.
      Vector3 closest = ray.GetPoint(Vector3::Dot(toPoint, ray.direction));
      ExpectNear(closest, p, 2e-3f);
    }
  }
}

// Camera space here looks along +z, so the near plane is z = 1 and the far plane z = 100; they map
// to -1 and 1 in both modes. In perspective this relies on MultiplyPoint dividing by w.
TEST_F(CameraTest, ClipPlanesMapToTheNdcRange) {
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    Matrix4x4 proj = camera->ProjectionMatrix();
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, 1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-5f);
  }
}

TEST_F(CameraTest, MatrixInverseUndoesPoses) {
  Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 70, -30), {2, 0.5f, 3});
  Matrix4x4 product = m * m.Inverse();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f) << r << "," << c;
  }
  Vector3 p{0.3f, 4, -1};
  ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  // A scale of 0 on y flattens space and has no inverse; the zero matrix is the answer for that
  // case.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessFixed) {
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  engine::Screen::SetResolution(500, 1000);
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
  // A set aspect stays at 1.5 through the change to a square screen, until ResetAspect goes back
  // to the screen's 100 / 100 = 1.
  camera->SetAspect(1.5f);
  engine::Screen::SetResolution(100, 100);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
}

// The fixture's own camera is not flagged, so there is no main camera at first. The second camera
// is flagged before the first, yet the first wins once both are: the order of flagging does not
// count. Inactive objects and disabled components are passed over.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraFlaggedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = engine::SceneObject::Create("First")->AddComponent<Camera>();
  Camera* second = engine::SceneObject::Create("Second")->AddComponent<Camera>();
  second->isMain = true;
  EXPECT_EQ(Camera::Main(), second);
  first->isMain = true;
  EXPECT_EQ(Camera::Main(), first);
  first->GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  engine::SceneObject::DestroyImmediate(&first->GetSceneObject());
  second->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), second);
}

}  // namespace
