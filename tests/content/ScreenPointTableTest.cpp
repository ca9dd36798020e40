// The screen point table answers as the scene's own hit tests do, on the largest shipped
// field on a phone, through every kind of change it keeps its answers across: the camera
// panned, a button moved over a cell and taken away, a cell's collider turned off, a cell
// moved, the screen resized, and frames of the game itself. Each step asks the one shared
// table (kept from the step before) about every cell of both fields and about a grid of
// screen points, and compares with the event system's hit test and the game's ray cast
// asked directly.
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/ScreenPointTable.h"
#include "app/ScreenPoints.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/input/TouchRaycast.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/presentation/AimView.h"
#include "game/records/GameSettings.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

using engine::Vector2;

// A cell's touch point asked of the scene itself: on the screen inside the margin, no
// button's widget hit there, and the game's cell ray cast picks that cell.
std::optional<Vector2> DirectPoint(const CellNode& cell) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vector3 p = camera->WorldToScreenPoint(cell.Position());
  const float m = salvo::ScreenPoints::kEdgeMargin;
  if (p.z <= 0.0f || p.x < m || p.y < m || p.x > engine::Screen::Width() - m || p.y > engine::Screen::Height() - m) {
    return std::nullopt;
  }
  const Vector2 point{p.x, p.y};
  for (engine::Graphic* graphic : engine::UIEventSystem::RaycastAll(point)) {
    for (const engine::SceneObject* o = &graphic->GetSceneObject(); o; o = o->Parent()) {
      if (o->GetComponent<engine::Button>()) return std::nullopt;
    }
  }
  CellNode* hit = nullptr;
  TouchRaycast::Raycast(engine::Vector3{point.x, point.y, 0.0f}, GameSettings::Instance()->CellMask(), hit);
  return hit == &cell ? std::optional<Vector2>(point) : std::nullopt;
}

std::string Text(const std::optional<Vector2>& p) {
  std::ostringstream out;
  if (p) {
    out << "(" << p->x << ", " << p->y << ")";
  } else {
    out << "none";
  }
  return out.str();
}

struct Tally {
  int touchable = 0;
  int untouchable = 0;
};

class ScreenPointTableTest : public LevelStartFixture {
 protected:
  std::vector<CellNode*> AllCells() const {
    std::vector<CellNode*> cells;
    for (BaseFieldController* field : Level().Fields()) {
      auto* grid = dynamic_cast<GridFieldController*>(field);
      for (const engine::Ref<CellNode>& ref : grid ? grid->Cells() : std::vector<engine::Ref<CellNode>>{}) {
        if (ref) cells.push_back(ref.Get());
      }
    }
    return cells;
  }

  // Every cell through the shared table against the direct answer.
  Tally ExpectCellsAsDirect() const {
    Tally tally;
    salvo::ScreenPointTable& table = salvo::ScreenPointTable::Current();
    for (CellNode* cell : AllCells()) {
      const std::optional<Vector2> kept = table.ForCell(*cell);
      const std::optional<Vector2> direct = DirectPoint(*cell);
      EXPECT_EQ(Text(kept), Text(direct)) << "cell " << cell->FieldPosition().x << " " << cell->FieldPosition().y;
      (direct ? tally.touchable : tally.untouchable)++;
    }
    return tally;
  }

  // The top widget and the picked cell at points 11 pixels apart, against the event system
  // and the game's ray cast.
  static void ExpectPointsAsDirect() {
    salvo::ScreenPointTable& table = salvo::ScreenPointTable::Current();
    for (int y = 0; y <= engine::Screen::Height(); y += 11) {
      for (int x = 0; x <= engine::Screen::Width(); x += 11) {
        const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
        CellNode* picked = nullptr;
        TouchRaycast::Raycast(engine::Vector3{p.x, p.y, 0.0f}, GameSettings::Instance()->CellMask(), picked);
        ASSERT_EQ(table.CellAt(p), picked) << "at " << x << " " << y;
        ASSERT_EQ(table.TopWidget(p), engine::UIEventSystem::Raycast(p)) << "at " << x << " " << y;
      }
    }
  }

  // The first enemy cell a finger can touch now.
  CellNode* TouchableEnemyCell() const {
    auto* grid = dynamic_cast<GridFieldController*>(Enemy().Field());
    for (const engine::Ref<CellNode>& ref : grid->Cells()) {
      if (ref && DirectPoint(*ref.Get())) return ref.Get();
    }
    return nullptr;
  }

  // An active button on a screen-space canvas that takes touches.
  static engine::Button* SomeButton() {
    for (engine::Button* button : engine::FindComponents<engine::Button>()) {
      const auto* graphic = button->GetSceneObject().GetComponent<engine::Graphic>();
      engine::Rect rect;
      int order = 0;
      if (graphic && engine::UIEventSystem::TakesHits(*graphic, rect, order)) return button;
    }
    return nullptr;
  }
};

TEST_F(ScreenPointTableTest, AnswersAsTheSceneDoesThroughEachChange) {
  StartRunAtLevel(21);
  if (HasFatalFailure()) return;
  engine::Screen::SetResolution(360, 640);
  engine::Screen::SetDpi(160.0f);
  Frames(2);
  Press("StartButton");
  Frames(2);
  {
    SCOPED_TRACE("the fleet screen");
    EXPECT_GT(ExpectCellsAsDirect().touchable, 0);
  }
  Press("FightButton");
  ASSERT_TRUE(NextHumanTurn());
  SettleCamera();

  engine::Ref<engine::Button> moved;
  engine::Ref<CellNode> covered;
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the player's turn", [] {}},
      {"the view panned to a corner",
       [this] {
         engine::FindComponent<AimView>(true)->PanByScreen({-4000.0f, 4000.0f});
         SettleCamera();
       }},
      {"a button moved over a cell",
       [&] {
         covered = TouchableEnemyCell();
         moved = SomeButton();
         ASSERT_TRUE(covered && moved);
         const std::optional<Vector2> p = DirectPoint(*covered);
         moved->GetSceneObject().GetComponent<engine::RectTransform>()->SetWorldPosition({p->x, p->y, 0.0f});
         EXPECT_FALSE(DirectPoint(*covered)) << "the button does not cover the cell";
       }},
      {"the button taken away", [&] { moved->GetSceneObject().SetActive(false); }},
      {"the cell's collider turned off",
       [&] {
         covered->GetSceneObject().GetComponent<engine::Collider>()->SetEnabled(false);
         EXPECT_FALSE(DirectPoint(*covered));
       }},
      {"the collider on again",
       [&] { covered->GetSceneObject().GetComponent<engine::Collider>()->SetEnabled(true); }},
      {"the cell moved off the screen",
       [&] {
         engine::Transform& t = covered->GetTransform();
         t.SetPosition(t.Position() + engine::Vector3{2.5f, 0.0f, 0.0f});
       }},
      {"the screen resized", [] { engine::Screen::SetResolution(390, 844); }},
      {"frames of the game", [this] { Frames(30); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    if (HasFatalFailure()) return;
    const Tally tally = ExpectCellsAsDirect();
    EXPECT_GT(tally.touchable, 0);
    EXPECT_GT(tally.untouchable, 0);
    ExpectPointsAsDirect();
  }
}

}  // namespace
}  // namespace journey_test
