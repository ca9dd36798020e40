/*
 * Feeds pointer and key events to the input layer and checks what a frame's code then sees. Events
 * sent between frames take effect when Frames steps the engine, and a touch shows one phase per
 * frame, so an event that would need a second phase waits for a later frame. The tests therefore
 * alternate between sending events and stepping. The later ones cover clicks on a user interface
 * button and the single-touch mode.
 */
#include "engine/platform/Input.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public salvo_test::EngineTest {
 protected:
  // The index is the place in the current touch list, not a finger id.
  TouchPhase Phase(int i = 0) { return Input::GetTouch(i).phase; }
};

TEST_F(InputTest, ADragGoesThroughEveryPhaseOncePerFrame) {
  Input::PointerDown(0, {10, 10});
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase(), TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(Phase(), TouchPhase::Stationary);
  // Two moves within one frame give a single Moved phase with the last position. The delta spans
  // the whole frame, from x 10 to 15, not just the last move from 12.
  Input::PointerMove(0, {12, 10});
  Input::PointerMove(0, {15, 10});
  Frames(1);
  EXPECT_EQ(Phase(), TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{15, 10}));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
  Input::PointerUp(0, {16, 10});
  Frames(1);
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  // An ended touch stays listed for the one frame that shows Ended and is gone on the next.
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameEndsOnTheNextFrame) {
  Input::PointerDown(0, {5, 5});
  Input::PointerUp(0, {5, 5});
  Frames(1);
  EXPECT_EQ(Phase(), TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(Phase(), TouchPhase::Ended);
}

// Two taps of one finger whose first ends and second begins within one slow frame: the
// second is a tap of its own, a frame later, not a second down of a held finger.
TEST_F(InputTest, ATapThatBeginsInTheFrameThePreviousOneEndsIsKeptForTheNextFrame) {
  Input::PointerDown(0, {5, 5});
  Frames(1);
  Input::PointerUp(0, {5, 5});
  // The finger still has to show Ended for its first touch, so this down and up are held back. The
  // frames then read Ended, Began, Ended, and finally no touch.
  Input::PointerDown(0, {40, 40});
  Input::PointerUp(0, {40, 40});
  Frames(1);
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{40, 40}));
  Frames(1);
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AKeyPressIsSeenForExactlyTheNextFrame) {
  Input::KeyDown(Key::Escape);
  // The press is only queued so far; it becomes visible with the next step.
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_FALSE(Input::GetKeyDown(Key::F11));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST_F(InputTest, FingersAreKeptInTouchDownOrder) {
  Input::PointerDown(3, {1, 1});
  Frames(1);
  Input::PointerDown(1, {2, 2});
  Input::PointerMove(7, {9, 9});  // a finger that never touched down is ignored
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  // Finger 3 comes first because it touched down first, though its id is the larger one.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Input::PointerCancel(3);
  Frames(1);
  // The cancelled finger keeps its place for the frame that reports the cancel, so index 0 is
  // still finger 3.
  EXPECT_EQ(Phase(0), TouchPhase::Canceled);
}

}  // namespace

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST_F(InputTest, PointerEventsAlsoReachTheUserInterface) {
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<RectTransform>();
  SceneObject* buttonObject = SceneObject::Create("Button", &canvasObject->GetTransform());
  auto* rect = buttonObject->AddComponent<RectTransform>();
  // Anchors from (0,0) to (1,1) tie the button to the full area of its parent, so the pointer at
  // (100,100) lands on it.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  buttonObject->AddComponent<Image>();
  auto* button = buttonObject->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  Input::PointerDown(0, {100, 100});
  Input::PointerUp(0, {100, 100});
  Frames(1);
  EXPECT_EQ(clicks, 0);  // the release is this touch's next frame
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  Input::PointerDown(0, {1, 1});
  Input::PointerDown(1, {2, 2});
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 1);
  Input::PointerUp(0, {1, 1});
  Input::PointerMove(1, {3, 3});  // still the ignored finger
  // The first frame ends finger 0 and the second removes it. Finger 1 is still down but must not
  // take the free place.
  Frames(2);
  EXPECT_EQ(Input::TouchCount(), 0);
  // The lift ends the ignoring of finger 1. Without it, the next down would still belong to the
  // ignored touch.
  Input::PointerUp(1, {3, 3});
  Input::PointerDown(1, {4, 4});  // a new touch of that finger counts
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
