// The enemy field's view on the player's turn keeps every cell a fingertip wide on a small
// phone screen: the largest field is zoomed until its smallest cell is 44 CSS pixels, and
// the player drags the view across it from the strip under the field without marking cells.
#include <set>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/presentation/AimView.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

constexpr int kLargestFieldLevel = 21;  // Level_B9: 10 x 10 cells
constexpr float kFingertip = 44.0f;     // CSS pixels

struct PhoneScreen {
  int width;
  int height;
  float dpi;  // 160 per CSS pixel per pixel
};

class AimViewTest : public LevelStartFixture {
 protected:
  void StartBattleOn(PhoneScreen screen, int level) {
    StartRunAtLevel(level);
    if (HasFatalFailure()) return;
    engine::Screen::SetResolution(screen.width, screen.height);
    engine::Screen::SetDpi(screen.dpi);
    Press("StartButton");
    Frames(2);
    Press("FightButton");
    ASSERT_TRUE(NextHumanTurn());
    SettleCamera();
    Frames(3);
    aim = engine::FindComponent<AimView>(true);
    ASSERT_NE(aim, nullptr);
  }

  std::vector<CellNode*> EnemyCells() const {
    std::vector<CellNode*> cells;
    if (auto* field = dynamic_cast<GridFieldController*>(Enemy().Field())) {
      for (const engine::Ref<CellNode>& ref : field->Cells()) {
        if (CellNode* cell = ref.Get()) cells.push_back(cell);
      }
    }
    return cells;
  }

  bool InRegion(engine::Vector2 p) const {
    const ScreenBox r = aim->Region();
    return p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top;
  }

  // The smallest side, in pixels, of the screen box of any cell whose centre is in the region.
  float SmallestSideInRegion() const {
    const engine::Vector2 half = GridScale::CellSize() * 0.5f;
    float smallest = 1e9f;
    for (CellNode* cell : EnemyCells()) {
      if (!InRegion(ScreenOf(cell->Position()))) continue;
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
      for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
          const engine::Vector2 p = ScreenOf(cell->Position() + engine::Vector3{sx * half.x, 0.0f, sz * half.y});
          left = std::min(left, p.x);
          right = std::max(right, p.x);
          bottom = std::min(bottom, p.y);
          top = std::max(top, p.y);
        }
      }
      smallest = std::min({smallest, right - left, top - bottom});
    }
    return smallest;
  }

  std::set<std::pair<int, int>> CellsInRegion() const {
    std::set<std::pair<int, int>> seen;
    for (CellNode* cell : EnemyCells()) {
      if (InRegion(ScreenOf(cell->Position()))) seen.insert({cell->FieldPosition().x, cell->FieldPosition().y});
    }
    return seen;
  }

  // A drag from the middle of the strip under the region, `dx` pixels sideways.
  void DragStrip(float dx, float dy = 0.0f) {
    const ScreenBox r = aim->Region();
    const engine::Vector2 from{(r.left + r.right) * 0.5f, r.bottom * 0.5f};
    Drag(from, {from.x + dx, from.y + dy});
    SettleCamera();
    Frames(3);
  }

  AimView* aim = nullptr;
};

class AimViewOnPhones : public AimViewTest, public ::testing::WithParamInterface<PhoneScreen> {};

TEST_P(AimViewOnPhones, TheLargestFieldsCellsAreAFingertipWideAndEveryCellCanBeBroughtIntoView) {
  const PhoneScreen screen = GetParam();
  StartBattleOn(screen, kLargestFieldLevel);
  if (HasFatalFailure()) return;
  const float css = screen.dpi / 160.0f;
  ASSERT_TRUE(aim->CanPan()) << "a 10 x 10 field at 44 CSS pixels a cell cannot fit " << screen.width << " pixels";
  EXPECT_GT(aim->Zoom(), 1.0f);
  EXPECT_GE(SmallestSideInRegion(), kFingertip * css - 0.5f);
  EXPECT_TRUE(Shown("PanHint"));

  // The corners of the pan range together show every cell.
  std::set<std::pair<int, int>> seen = CellsInRegion();
  for (float dx : {-4000.0f, 4000.0f}) {
    for (float dy : {-4000.0f, 4000.0f}) {
      aim->PanByScreen({dx, dy});
      SettleCamera();
      Frames(3);
      for (const auto& cell : CellsInRegion()) seen.insert(cell);
    }
  }
  EXPECT_EQ(seen.size(), EnemyCells().size()) << "some cells never come into the region";
}

INSTANTIATE_TEST_SUITE_P(Screens, AimViewOnPhones,
                         ::testing::Values(PhoneScreen{360, 640, 160.0f}, PhoneScreen{1080, 1920, 480.0f}));

TEST_F(AimViewTest, ADragFromTheStripPansTheViewAndMarksNothing) {
  StartBattleOn({360, 640, 160.0f}, kLargestFieldLevel);
  if (HasFatalFailure()) return;
  auto* player = engine::FindComponent<HumanPlayerHandler>(true);
  ASSERT_NE(player, nullptr);
  const std::set<std::pair<int, int>> before = CellsInRegion();
  const engine::Vector2 panBefore = aim->Pan();
  DragStrip(aim->RangeX().Moves() ? 120.0f : 0.0f, 0.0f);
  DragStrip(-240.0f, 0.0f);
  EXPECT_NE(aim->Pan().x, panBefore.x) << "the drag did not move the view";
  EXPECT_NE(CellsInRegion(), before);
  EXPECT_TRUE(player->Nodes().empty()) << "a pan drag over the field marked cells";

  // A tap on a cell inside the region still marks it.
  for (CellNode* cell : EnemyCells()) {
    const engine::Vector2 p = ScreenOf(cell->Position());
    if (!InRegion(p) || cell->IsRevealed()) continue;
    Tap(p);
    EXPECT_TRUE(cell->IsTargeted());
    break;
  }
}

TEST_F(AimViewTest, ArrowKeysPanTowardsTheSideTheyPointAt) {
  StartBattleOn({360, 640, 160.0f}, kLargestFieldLevel);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(aim->RangeX().Moves());
  aim->PanByScreen({4000.0f, 0.0f});  // the field's left edge in view
  Frames(2);
  const float leftmost = aim->Pan().x;
  engine::Input::KeyDown(engine::Key::Right);
  Frames(2);
  EXPECT_NE(aim->Pan().x, leftmost) << "the right arrow did not move the view";
  engine::Input::KeyDown(engine::Key::Left);
  Frames(2);
  EXPECT_NEAR(aim->Pan().x, leftmost, 1e-3f) << "the left arrow did not move it back";
  engine::Input::KeyDown(engine::Key::Left);
  Frames(2);
  EXPECT_NEAR(aim->Pan().x, leftmost, 1e-3f) << "the view went past the field's edge";
}

TEST_F(AimViewTest, AFieldThatFitsIsLeftAsAuthored) {
  StartBattleOn({540, 960, 160.0f}, 4);  // a 6 x 6 field on the desktop window's default size
  if (HasFatalFailure()) return;
  EXPECT_FLOAT_EQ(aim->Zoom(), 1.0f);
  EXPECT_FALSE(aim->CanPan());
  EXPECT_FALSE(Shown("PanHint"));
}

}  // namespace
}  // namespace journey_test
