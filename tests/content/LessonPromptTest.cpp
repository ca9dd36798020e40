// The lessons say what to do: each shows its prompt in a panel that covers neither what its
// hand points at nor a cell of the field being aimed at, and the hand's fingertip is on the
// centre of the cell, button or ship it means. Through the shipped game, as a new player
// meets the lessons at levels 1 to 3.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/CellScreenBox.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerEntity.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/meta/TutorialStageShooting.h"
#include "game/ships/ShipController.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

// A name that finds no object gives a default Rect, while an object that is found must carry a
// RectTransform, because that pointer is used unchecked.
engine::Rect ScreenRectOf(const char* widget) {
  engine::SceneObject* o = engine::FindObject(widget);
  return o ? o->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
}

// The cell's picking box through the main camera.
engine::Rect CellBox(const CellNode& cell) {
  // A cell for which no box comes back counts as a default Rect; a main camera must exist, as it
  // is dereferenced here.
  return salvo::CellScreenBox(cell, *engine::Camera::Main()).value_or(engine::Rect{});
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail on 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// The hand's own world position is taken as its fingertip; z is dropped so that the result
// compares directly with screen points.
engine::Vector2 Fingertip(const char* hand) {
  engine::Vector3 p = engine::FindObject(hand)->GetComponent<engine::RectTransform>()->WorldPosition();
  return {p.x, p.y};
}

class LessonPromptTest : public LevelStartFixture {
 protected:
  void StartLesson(int level) {
    StartRunAtLevel(level);
    // A failed ASSERT inside StartRunAtLevel leaves only that function, so without this check the
    // press would go to a run that never started.
    if (HasFatalFailure()) return;
    Press("StartButton");
    Frames(2);
  }

  void ExpectPrompt(const char* prompt, const char* text) {
    // Stops this helper before the lookup below dereferences a prompt that is not there; the
    // calling test itself goes on.
    ASSERT_TRUE(Shown(prompt));
    EXPECT_EQ(engine::FindObject(prompt)->GetComponentInChildren<engine::Text>()->text, text);
  }

  // Allows one pixel on each axis separately: 100 against 100.8 passes, 100 against 101.5 does
  // not.
  static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1.0f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1.0f) << what;
  }
};

TEST_F(LessonPromptTest, TheShootingLessonPointsAtTheCellsCentreAndItsPromptCoversNoCell) {
  StartLesson(1);
  // The fatal-failure check keeps a failed ASSERT in a helper from leading into a second turn.
  for (int turn = 0; turn < 2 && !HasFatalFailure(); ++turn) {
    ASSERT_TRUE(NextHumanTurn());
    // Screen positions depend on where the camera stands, so it comes to rest, and a frame runs,
    // before hand, cells and prompt are compared.
    SettleCamera();
    Frames(1);
    ExpectPrompt("ShootingPrompt", "Tap a cell to aim");
    const CellNode* target = engine::FindComponent<TutorialStageShooting>()->Target();
    ASSERT_NE(target, nullptr);
    ExpectNear(Fingertip("Hand"), ScreenOf(target->GetTransform().Position()), "the fingertip on the cell's centre");
    const engine::Rect prompt = ScreenRectOf("ShootingPrompt");
    Enemy().Field()->ForEachNode<CellNode>([&prompt](CellNode* cell) {
      EXPECT_FALSE(Overlap(prompt, CellBox(*cell))) << "the prompt covers cell " << cell->GetSceneObject().Name();
    });
    PlayVolley(Aim::FollowHand);
    EXPECT_FALSE(Shown("ShootingPrompt")) << "the prompt goes with the hand";
  }
}

TEST_F(LessonPromptTest, TheShipAddingLessonPointsAtTheBuyButtonAndItsPromptLeavesItFree) {
  StartLesson(2);
  ExpectPrompt("BuyingPrompt", "Buy a ship");
  ASSERT_TRUE(Shown("BuyHand"));
  const engine::Rect buy = ScreenRectOf("BuyButton");
  ExpectNear(Fingertip("BuyHand"), buy.Center(), "the fingertip on the button's centre");
  EXPECT_FALSE(Overlap(ScreenRectOf("BuyingPrompt"), buy));
  Press("BuyButton");
  EXPECT_FALSE(Shown("BuyingPrompt"));
}

TEST_F(LessonPromptTest, TheMergingLessonPointsAtTheFirstShipAndItsPromptLeavesBothFree) {
  StartLesson(3);
  SettleCamera();
  ASSERT_TRUE(engine::FrameLoop::RunUntil([] { return Shown("Hand"); }, 60 * 5));
  ExpectPrompt("MergingPrompt", "Drag a ship onto an equal one");
  const engine::Rect prompt = ScreenRectOf("MergingPrompt");
  const std::vector<ShipController*> pair = Human().Ships();
  ASSERT_EQ(pair.size(), 2u);
  ExpectNear(Fingertip("Hand"), ScreenOf(pair[0]->GetTransform().Position()), "the fingertip on the first ship");
  // Tests each ship's position as a single point, not its whole outline.
  for (ShipController* ship : pair) EXPECT_FALSE(prompt.Contains(ScreenOf(ship->GetTransform().Position())));
  // The single merged ship has to be seen first: two ships and a shown hand already hold here, so
  // the next wait alone would end before the demonstration.
  ASSERT_TRUE(engine::FrameLoop::RunUntil([this] { return Human().Ships().size() == 1; }, 60 * 10)) << "the demonstration";
  ASSERT_TRUE(engine::FrameLoop::RunUntil([this] { return Human().Ships().size() == 2 && Shown("Hand"); }, 60 * 10))
      << "the player's turn";
  SettleCamera();
  // The fleet is read again because the merge has changed it since `pair` was taken, and those
  // pointers must not be used for the drag.
  const std::vector<ShipController*> given = Human().Ships();
  Drag(ScreenOf(given[0]->GetTransform().Position()), ScreenOf(given[1]->GetTransform().Position()));
  Frames(2);
  EXPECT_FALSE(Shown("Hand")) << "the hand goes once the player has merged";
  EXPECT_FALSE(Shown("MergingPrompt"));
}

}  // namespace
}  // namespace journey_test
