/*
 * Feeds pointer presses, moves, releases and cancels into UIEventSystem and checks what a Button
 * and an EventTrigger make of them. Both fixtures put a 200-unit square in the middle of a 1080 x
 * 1920 screen, so the same two points hit or miss it throughout. The event system is static and
 * tracks a press by pointer id from PointerDown until PointerUp or PointerCancel. What happens in
 * between decides whether it ends as a click, a drag or nothing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using engine::EventTriggerType;
using engine::UIEventSystem;
using engine::Vector2;

// The canvas runs at one pixel per unit here, so the square spans x 440 to 640 and y 860 to 1060.
// This point is its centre; kOffButton is well outside.
constexpr Vector2 kOnButton{540, 960};
constexpr Vector2 kOffButton{100, 100};

class ButtonTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    canvas = salvo_test::MakeCanvas("Canvas");
    engine::Image* image = salvo_test::MakeImage("Buy", canvas->GetSceneObject(), {0, 0}, 200);
    button = image->GetSceneObject().AddComponent<engine::Button>();
    button->onClick.Add([this] { ++clicks; });
  }

  static void Tap(Vector2 down, Vector2 up, int id = 0) {
    UIEventSystem::PointerDown(id, down);
    UIEventSystem::PointerUp(id, up);
  }

  engine::Canvas* canvas = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseOverTheButtonClicksOnce) {
  UIEventSystem::PointerDown(0, kOnButton);
  EXPECT_EQ(button->State(), engine::ButtonState::Pressed);
  EXPECT_TRUE(UIEventSystem::IsPointerCapturedByUI(0));
  EXPECT_EQ(clicks, 0);
  // A slip of 3 pixels that stays over the button must not cost the click.
  UIEventSystem::PointerMove(0, kOnButton + Vector2{3, 0});
  UIEventSystem::PointerUp(0, kOnButton + Vector2{3, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->State(), engine::ButtonState::Normal);
  EXPECT_FALSE(UIEventSystem::IsPointerCapturedByUI(0));
}

TEST_F(ButtonTest, PressesThatDoNotClick) {
  Tap(kOnButton, kOffButton);
  // The reverse order: a press on empty canvas captures nothing, so the release over the button
  // has no press to finish.
  Tap(kOffButton, kOnButton);
  EXPECT_FALSE(UIEventSystem::IsPointerCapturedByUI(0));

  UIEventSystem::PointerDown(0, kOnButton);
  // Disabling in mid-press drops the click although press and release both hit the button. The
  // flag stays false below, so a full tap and a direct Click() are refused too.
  button->interactable = false;
  EXPECT_EQ(button->State(), engine::ButtonState::Disabled);
  UIEventSystem::PointerUp(0, kOnButton);
  EXPECT_EQ(clicks, 0);

  Tap(kOnButton, kOnButton);
  button->Click();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressOnAChildLabelReachesTheButton) {
  // Anchors 0 to 1 with a zero size delta stretch the label over the whole button, so the raycast
  // stops at the label and the press has to climb to the parent.
  engine::RectTransform* labelRect = salvo_test::MakeRect("Label", button->GetSceneObject(), {0, 0}, {1, 1},
                                                          {0.5f, 0.5f}, {0, 0}, {0, 0});
  labelRect->GetSceneObject().AddComponent<engine::Text>()->text = "BUY";
  ASSERT_EQ(&UIEventSystem::Raycast(kOnButton)->GetSceneObject(), &labelRect->GetSceneObject());
  Tap(kOnButton, kOnButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TwoFingersAreTrackedApart) {
  UIEventSystem::PointerDown(0, kOnButton);
  UIEventSystem::PointerDown(1, kOffButton);
  UIEventSystem::PointerUp(1, kOffButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(UIEventSystem::IsPointerCapturedByUI(0));
  UIEventSystem::PointerUp(0, kOnButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DragHandledAboveTheButtonCancelsItsClick) {
  // The trigger sits on the canvas, an ancestor of the button: the press belongs to the button,
  // the drag to the object above it.
  auto* scroller = canvas->GetSceneObject().AddComponent<engine::EventTrigger>();
  int drags = 0;
  scroller->AddEntry(EventTriggerType::Drag).callback.Add([&drags](const engine::PointerEventData&) { ++drags; });

  UIEventSystem::PointerDown(0, kOnButton);
  UIEventSystem::PointerMove(0, kOnButton + Vector2{UIEventSystem::DragThreshold() - 1, 0});
  EXPECT_EQ(drags, 0);
  EXPECT_TRUE(button->IsPressed());
  // Distance counts from the press point: this step is only 2 pixels long, yet it ends one pixel
  // past the threshold. The drag takes the press from the button at once, before the release.
  UIEventSystem::PointerMove(0, kOnButton + Vector2{UIEventSystem::DragThreshold() + 1, 0});
  EXPECT_EQ(drags, 1);
  EXPECT_FALSE(button->IsPressed());
  UIEventSystem::PointerUp(0, kOnButton);
  EXPECT_EQ(clicks, 0);

  // The cancellation covers that one press only.
  Tap(kOnButton, kOnButton);
  EXPECT_EQ(clicks, 1);
}

class EventTriggerTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    canvas = salvo_test::MakeCanvas("Canvas");
    engine::Image* image = salvo_test::MakeImage("Ship", canvas->GetSceneObject(), {0, 0}, 200);
    trigger = image->GetSceneObject().AddComponent<engine::EventTrigger>();
    const std::pair<EventTriggerType, const char*> types[] = {
        {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerExit, "exit"},
        {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
        {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
        {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end"},
        {EventTriggerType::Drop, "drop"},
    };
    for (const auto& [type, name] : types) {
      std::string label = name;
      // The label is a named copy because C++17 lambdas cannot capture a structured binding.
      trigger->AddEntry(type).callback.Add([this, label](const engine::PointerEventData& d) {
        events.push_back(label);
        last = d;
      });
    }
  }

  engine::Canvas* canvas = nullptr;
  engine::EventTrigger* trigger = nullptr;
  std::vector<std::string> events;
  engine::PointerEventData last;
};

TEST_F(EventTriggerTest, TapDeliversEnterDownUpClickExit) {
  UIEventSystem::PointerDown(3, kOnButton);
  UIEventSystem::PointerUp(3, kOnButton);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
  // The final callback was the exit, so this reads the id from the exit's data.
  EXPECT_EQ(last.pointerId, 3);
}

TEST_F(EventTriggerTest, DragDeliversBeginDragDropAndEndInsteadOfClick) {
  UIEventSystem::PointerDown(0, kOnButton);
  UIEventSystem::PointerMove(0, kOnButton + Vector2{4, 0});
  UIEventSystem::PointerMove(0, kOnButton + Vector2{30, 0});
  EXPECT_EQ(last.position, kOnButton + Vector2(30, 0));
  // Delta runs from the previous move, not from the press: 30 - 4 = 26.
  EXPECT_EQ(last.delta, Vector2(26, 0));
  EXPECT_EQ(last.pressPosition, kOnButton);
  EXPECT_TRUE(last.dragging);
  EXPECT_EQ(last.pointerDrag.Get(), &trigger->GetSceneObject());
  // The release at x 580 is still inside the square, so the dragged object is also its own drop
  // target.
  UIEventSystem::PointerMove(0, kOnButton + Vector2{40, 0});
  UIEventSystem::PointerUp(0, kOnButton + Vector2{40, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "drop", "end", "exit"}));
}

TEST_F(EventTriggerTest, LeavingAndCancellingTheWidget) {
  UIEventSystem::PointerDown(0, kOnButton);
  // This one move both leaves the square and passes the drag threshold, so exit comes before begin
  // and drag. The cancel then sends up and end, but neither click nor drop.
  UIEventSystem::PointerMove(0, kOffButton);
  UIEventSystem::PointerCancel(0);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "exit", "begin", "drag", "up", "end"}));
}

TEST_F(EventTriggerTest, DisabledTriggerAndInactiveObjectReceiveNothing) {
  trigger->SetEnabled(false);
  UIEventSystem::PointerDown(0, kOnButton);
  UIEventSystem::PointerUp(0, kOnButton);
  // Enabled again so that only the inactive canvas can silence the second tap.
  trigger->SetEnabled(true);
  canvas->GetSceneObject().SetActive(false);
  UIEventSystem::PointerDown(0, kOnButton);
  UIEventSystem::PointerUp(0, kOnButton);
  EXPECT_TRUE(events.empty());
}

}  // namespace
