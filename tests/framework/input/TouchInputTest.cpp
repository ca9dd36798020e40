/*
 * Feeds pointer events, or direct ProcessInput calls, to the touch input code and checks the
 * inputs a recorder component receives through the event bus. Pointer events are turned into
 * Start, Continue and End inputs as frames run, so the tests advance frames between them. An input
 * whose points nearly equal those of the previous one is dropped, except for an End. The last test
 * casts rays from screen points through the main camera.
 */
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/InputData.h"
#include "framework/input/TouchInputHandler.h"
#include "framework/input/TouchRaycast.h"
#include "tests/support/EngineTest.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Records every "ON_INPUT" it receives.
struct InputRecorder : engine::Component {
  // Kept by value in order of arrival, so the tests can look at inputs after their raise has
  // ended.
  std::vector<InputData> got;
  void OnCreate() override {
    // Subscribing at creation means the recorder is listening before a test sends its first
    // pointer event.
    EventisOrrinExtension::Subscribe(this, EventsInput::OnInput,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                       got.push_back(p.GetParamAs<InputData>());
                                     }));
  }
};

class TouchInputTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* o = engine::SceneObject::Create("Input");
    handler = o->AddComponent<TouchInputHandler>();
    recorder = o->AddComponent<InputRecorder>();
  }

  std::vector<EInputState> States() const {
    std::vector<EInputState> s;
    for (const auto& i : recorder->got) s.push_back(i.State());
    return s;
  }

  TouchInputHandler* handler = nullptr;
  InputRecorder* recorder = nullptr;
};

using S = EInputState;

TEST_F(TouchInputTest, AFingerHeldStillRaisesOneStart) {
  engine::Input::PointerDown(0, {100, 200});
  // The finger keeps the same points through all five frames, so nothing new is raised after the
  // Start.
  Frames(5);
  ASSERT_EQ(States(), (std::vector<S>{S::Start}));
  EXPECT_EQ(recorder->got[0].StartPoint(), (Vector3{100, 200, 0}));
  EXPECT_EQ(recorder->got[0].Distance(), 0.0f);
  // A drag of zero length has the zero vector as its direction, not the result of dividing by a
  // zero length.
  EXPECT_EQ(recorder->got[0].Direction(), Vector3::Zero());
}

TEST_F(TouchInputTest, ADragRaisesContinuesForRealMovesAndAlwaysTheEnd) {
  engine::Input::PointerDown(0, {10, 10});
  Frames(1);
  engine::Input::PointerMove(0, {20, 10});
  Frames(1);
  engine::Input::PointerMove(0, {20.05f, 10});  // within the duplicate gap: nothing raised
  Frames(1);
  engine::Input::PointerMove(0, {30, 10});
  Frames(1);
  engine::Input::PointerUp(0, {30, 10});
  Frames(1);
  // The moves to 20 and 30 give the two Continues. The End has the same points as the last
  // Continue and is raised all the same, so a listener can rely on seeing the drag finish.
  ASSERT_EQ(States(), (std::vector<S>{S::Start, S::Continue, S::Continue, S::End}));
  const InputData& end = recorder->got.back();
  EXPECT_EQ(end.EndPoint(), (Vector3{30, 10, 0}));
  // Measured from the start of the drag, 30 - 10 = 20, not from the previous input.
  EXPECT_FLOAT_EQ(end.Distance(), 20.0f);
  EXPECT_EQ(end.Direction(), (Vector3{1, 0, 0}));
  EXPECT_EQ(handler->State(), S::None);
}

TEST_F(TouchInputTest, ATapEndsWhereItStarted) {
  engine::Input::PointerDown(0, {50, 60});
  engine::Input::PointerUp(0, {50, 60});
  // Press and release both come before the first frame, and neither may be lost; the second frame
  // leaves room for the End to follow the Start.
  Frames(2);
  ASSERT_EQ(States(), (std::vector<S>{S::Start, S::End}));
  EXPECT_EQ(recorder->got[1].StartPoint(), recorder->got[1].EndPoint());
  EXPECT_EQ(recorder->got[1].Distance(), 0.0f);
  EXPECT_EQ(recorder->got[1].Direction(), Vector3::Zero());
}

TEST_F(TouchInputTest, SwitchingOffMidDragEndsWithAZeroInputWhenAsked) {
  engine::Input::PointerDown(0, {10, 10});
  Frames(1);
  engine::Input::PointerMove(0, {40, 10});
  Frames(1);
  // The End is raised inside this call, with no frame in between, and carries zero points instead
  // of the finger's last position (40, 10).
  handler->SetReceiveUserControll(false);
  ASSERT_EQ(States(), (std::vector<S>{S::Start, S::Continue, S::End}));
  EXPECT_EQ(recorder->got.back().StartPoint(), Vector3::Zero());
  EXPECT_EQ(recorder->got.back().EndPoint(), Vector3::Zero());
  EXPECT_EQ(handler->State(), S::None);
  Frames(2);  // reading is off
  EXPECT_EQ(recorder->got.size(), 3u);

  handler->SetReceiveUserControll(true);
  handler->sendZeroOnDisable = false;
  engine::Input::PointerMove(0, {60, 10});
  Frames(1);
  // Counted after the frame, because the move may raise inputs of its own; only what switching off
  // adds matters here.
  size_t before = recorder->got.size();
  handler->SetReceiveUserControll(false);
  EXPECT_EQ(recorder->got.size(), before);
}

TEST_F(TouchInputTest, OnlyTheFirstFingerCounts) {
  engine::Input::PointerDown(0, {10, 10});
  engine::Input::PointerDown(1, {300, 300});
  Frames(1);
  engine::Input::PointerMove(1, {320, 300});
  // The second finger's press and move raise nothing, and the first finger has not moved, so its
  // Start stays the only input.
  Frames(2);
  ASSERT_EQ(States(), (std::vector<S>{S::Start}));
  EXPECT_EQ(recorder->got[0].StartPoint(), (Vector3{10, 10, 0}));
}

TEST_F(TouchInputTest, SimulatedInputsShareTheDuplicateFilter) {
  // These calls go straight to the filter and raise at once, so no frames are needed.
  InputData::ProcessInput(S::Start, {5, 5, 0}, {0, 0, 0}, handler, EInputSource::Finger);
  InputData::ProcessInput(S::Start, {5, 5, 0}, {0, 0, 0}, handler, EInputSource::Finger);  // duplicate
  InputData::ProcessInput(S::End, {5, 5, 0}, {0, 0, 0}, handler, EInputSource::Finger);    // an End always goes
  EXPECT_EQ(States(), (std::vector<S>{S::Start, S::End}));
  InputData a(S::Start, {1, 1, 0}, {2, 2, 0});
  InputData b(S::End, {1.05f, 1, 0}, {2, 2.05f, 0});
  EXPECT_TRUE(a == b);  // state takes no part; 0.0025 < 0.01
  // The start points are 0.2 apart, which squares to 0.04 and exceeds 0.01; one differing point is
  // enough to make the inputs unequal, though the end points match.
  EXPECT_FALSE(a == InputData(S::Start, {1.2f, 1, 0}, {2, 2, 0}));
}

TEST_F(TouchInputTest, TheFirstInputOfARunIsRaisedAtTheOrigin) {
  // A finger down on the screen's corner: both points are (0, 0), as in the default input.
  engine::Input::PointerDown(0, {0, 0});
  Frames(2);
  // The first input must not be compared with a default one: both have all points at (0, 0), so
  // the Start would be dropped as a duplicate.
  EXPECT_EQ(States(), (std::vector<S>{S::Start}));
}

// An empty marker that lets the raycast look for a component by type on the object it hits.
struct Target : engine::Component {};

TEST_F(TouchInputTest, TouchRaycastHitsThroughTheMainCamera) {
  // Fixes the screen size so that (400, 300) is its exact centre, whatever resolution was set
  // before.
  engine::Screen::SetResolution(800, 600);
  engine::SceneObject* camObject = engine::SceneObject::Create("Camera");
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->isMain = true;
  // Puts the camera 10 units in front of the box, so the ray through the screen centre meets it.
  camObject->GetTransform().SetPosition({0, 0, -10});
  engine::SceneObject* box = engine::SceneObject::Create("Box");
  box->AddComponent<engine::BoxCollider>();
  box->AddComponent<Target>();
  Target* found = nullptr;
  engine::RaycastHit hit;
  EXPECT_TRUE(TouchRaycast::Raycast(Vector3{400, 300, 0}, hit, found));
  EXPECT_EQ(found, box->GetComponent<Target>());
  // A point near the screen's corner sends the ray wide of the box, so this overload reports no
  // hit.
  EXPECT_FALSE(TouchRaycast::Raycast(Vector3{5, 5, 0}, engine::Physics::DefaultRaycastLayers));
}

}  // namespace
