// A tap made while the camera swings to the enemy's field ends the swing and marks nothing,
// not even the cell that was under the finger in the frame the player saw; once the camera
// stands still, a tap there marks that cell.
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "framework/input/TouchRaycast.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/records/GameSettings.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

// A coarse frame, so that the camera moves by more than a cell from one frame to the next.
constexpr double kCoarseFrameSeconds = 0.1;

class TapDuringCameraMoveTest : public LevelStartFixture {
 protected:
  static CellNode* CellUnder(engine::Vector2 screen) {
    CellNode* cell = nullptr;
    TouchRaycast::Raycast({screen.x, screen.y, 0.0f}, GameSettings::Instance()->CellMask(), cell);
    return cell;
  }

  // The open cell of the enemy field on the screen now that is farthest from the screen's
  // centre: a swinging camera moves the edges of the view the most.
  CellNode* VisibleEnemyCell() const {
    auto* field = dynamic_cast<GridFieldController*>(Enemy().Field());
    if (!field) return nullptr;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    CellNode* best = nullptr;
    float bestDistance = -1.0f;
    for (const engine::Ref<CellNode>& ref : field->Cells()) {
      CellNode* cell = ref.Get();
      if (!cell || cell->IsTargeted() || cell->IsRevealed()) continue;
      const engine::Vector2 p = ScreenOf(cell->Position());
      if (p.x <= 0 || p.y <= 0 || p.x >= width || p.y >= height || CellUnder(p) != cell) continue;
      const float dx = p.x - width * 0.5f;
      const float dy = p.y - height * 0.5f;
      if (dx * dx + dy * dy > bestDistance) {
        bestDistance = dx * dx + dy * dy;
        best = cell;
      }
    }
    return best;
  }
};

TEST_F(TapDuringCameraMoveTest, ATapWhileTheCameraBlendsEndsTheSwingAndMarksNothing) {
  StartRunAtLevel(4);  // past the lessons: a plain level, Fight opens the battle
  if (HasFatalFailure()) return;
  Press("StartButton");
  Frames(2);
  engine::FrameLoop::UseSimulatedClock(kCoarseFrameSeconds);
  Press("FightButton");
  ASSERT_TRUE(NextHumanTurn());
  auto* brain = engine::FindComponent<engine::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  Frames(1);
  ASSERT_TRUE(brain->IsBlending()) << "the camera does not move at the player's turn";

  CellNode* cell = VisibleEnemyCell();
  ASSERT_NE(cell, nullptr) << "no enemy cell is on the screen during the blend";
  const engine::Vector2 finger = ScreenOf(cell->Position());
  engine::Input::PointerDown(0, finger);
  Frames(1);
  EXPECT_FALSE(cell->IsTargeted()) << "the skip tap marked the cell under the finger";
  EXPECT_FALSE(brain->IsBlending()) << "the tap did not end the swing";
  engine::Input::PointerUp(0, finger);
  Frames(2);
  EXPECT_FALSE(cell->IsTargeted());
  const engine::VirtualCamera* live = brain->ActiveVirtualCamera();
  ASSERT_NE(live, nullptr);
  EXPECT_LT((engine::Camera::Main()->GetTransform().Position() - live->State().position).Magnitude(), 1e-4f)
      << "the camera is not at the view it was swinging to";

  const engine::Vector2 settled = ScreenOf(cell->Position());
  engine::Input::PointerDown(0, settled);
  Frames(1);
  engine::Input::PointerUp(0, settled);
  Frames(1);
  EXPECT_TRUE(cell->IsTargeted()) << "a tap on the still view did not mark the cell";
}

}  // namespace
}  // namespace journey_test
