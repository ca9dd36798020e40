// A virtual camera's lens follows the screen when its shape changes after the first frame
// (a desktop window resized or made full screen), from the lens it was authored with.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "game/presentation/CameraScaler.h"
#include "game/presentation/VirtualCameraController.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;

class CameraResizeTest : public salvo_test::EngineTest {
 protected:
  // The object is created inactive and switched on last, so its components are fully set up by the
  // time it becomes active. The scaler is kept in the fixture because the test asks it for the
  // expected lens.
  void MakeMainCamera(bool orthographic) {
    SceneObject* object = SceneObject::Create("MainCamera", nullptr, false);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->orthographic = orthographic;
    scaler = object->AddComponent<CameraScaler>();
    scaler->referenceResolution = engine::Vector2(1080.0f, 1920.0f);
    object->SetActive(true);
  }
  // The shot is inactive until its lens is filled in, so the controller added beside the virtual
  // camera starts from these authored numbers.
  engine::VirtualCamera* MakeShot(float fieldOfView, float orthographicSize) {
    SceneObject* object = SceneObject::Create("Shot", nullptr, false);
    auto* shot = object->AddComponent<engine::VirtualCamera>();
    shot->lens.fieldOfView = fieldOfView;
    shot->lens.orthographicSize = orthographicSize;
    object->AddComponent<VirtualCameraController>();
    object->SetActive(true);
    return shot;
  }
  CameraScaler* scaler = nullptr;
};

TEST_F(CameraResizeTest, TheLensIsAdaptedAgainFromItsAuthoredValueWhenTheScreenChangesShape) {
  struct Case {
    bool orthographic;
    int width, height;
  };
  // The starting screen, 540 x 960, has the 9:16 shape of the 1080 x 1920 reference. The cases
  // leave it both ways: 16:9, 4:3 and square are wider, 540 x 1920 is narrower.
  const Case screens[] = {{false, 960, 540}, {false, 800, 600}, {true, 1280, 1280}, {true, 540, 1920}};
  for (const Case& c : screens) {
    SCOPED_TRACE(testing::Message() << (c.orthographic ? "orthographic at " : "perspective at ") << c.width << "x"
                                    << c.height);
    // Each case gets a fresh engine, so the main camera of the case before cannot be picked up.
    engine::EngineRuntime::Reset();
    engine::Screen::SetResolution(540, 960);
    MakeMainCamera(c.orthographic);
    engine::VirtualCamera* shot = MakeShot(60.0f, 10.0f);
    Frames(2);
    auto lensOf = [&] { return c.orthographic ? shot->lens.orthographicSize : shot->lens.fieldOfView; };
    const float atFirst = lensOf();
    engine::Screen::SetResolution(c.width, c.height);
    Frames(1);
    // The expected lens is computed from the authored 60 or 10, so adapting the already adapted
    // lens a second time would fail here.
    EXPECT_NEAR(lensOf(), scaler->GetFOV(c.orthographic ? 10.0f : 60.0f), 1e-4f);
    engine::Screen::SetResolution(540, 960);
    Frames(1);
    EXPECT_NEAR(lensOf(), atFirst, 1e-4f) << "back to the first shape, the lens is the first one again";
    // The lens field that the projection does not use must keep its authored value.
    EXPECT_FLOAT_EQ(c.orthographic ? shot->lens.fieldOfView : shot->lens.orthographicSize, c.orthographic ? 60.0f : 10.0f);
  }
}

}  // namespace
