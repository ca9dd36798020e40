// The interface never lies over a cell the player may tap: on phone screens in both
// orientations and on the desktop window's size, in every phase of a level (its start screen,
// fleet, placing,
// the player's turn with the view panned to each corner, the enemy's turn, the end), no drawn
// widget overlaps a cell in view (InterfaceCover); nor on a challenge's start screen, with
// its note beside Start, and to its win screen.
#include <algorithm>
#include <sstream>

#include "app/InterfaceCover.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/Accessibility.h"
#include "engine/ui/Screen.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/TurnManager.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/meta/Challenge.h"
#include "game/presentation/AimView.h"
#include "game/presentation/CameraController.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

struct Screen {
  int width;
  int height;
};

struct Case {
  Screen screen;
  int level;
  bool toTheEnd;  // play the level out, for its end screen
};

std::string Name(const salvo::CellRef& cell) {
  std::ostringstream out;
  out << cell.field << " " << cell.column << " " << cell.row;
  return out.str();
}

std::string Box(const engine::Rect& r) {
  std::ostringstream out;
  out << "[" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "]";
  return out.str();
}

class InterfaceCoverTest : public LevelStartFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // Every widget over a cell, as one text per overlap; the cells in view must not be none.
  void ExpectNothingCovered(const char* phase, bool cellsInView = true) {
    SettleCamera();
    Frames(3);
    SCOPED_TRACE(phase);
    if (cellsInView) {
      EXPECT_FALSE(salvo::InterfaceCover::TappableCells().empty()) << "no cell in view";
    }
    for (const salvo::CoveredCell& c : salvo::InterfaceCover::Covered()) {
      ADD_FAILURE() << c.widget << " " << Box(c.widgetRect) << " covers cell " << Name(c.cell) << " "
                    << Box(c.cellRect);
    }
  }

  AimView& Aim() const { return *engine::FindComponent<AimView>(true); }

  bool InTapArea(const CellNode& cell) const {
    const engine::Vector2 p = ScreenOf(cell.Position());
    for (const salvo::CellInView& seen : salvo::InterfaceCover::TappableCells()) {
      if (seen.rect.Contains(p)) return true;
    }
    return false;
  }

  // Marks the volley, ship cells first, panning each one into the region as a player would.
  void MarkVolley() {
    auto* handler = engine::FindComponent<HumanPlayerHandler>();
    std::vector<CellNode*> targets = EnemyShipCells();
    for (CellNode* cell : Enemy().Field()->GetNodesAs<CellNode>([](CellNode* c) { return !c->IsRevealed(); })) {
      targets.push_back(cell);
    }
    for (CellNode* cell : targets) {
      if (!Human().IsTurnContinues() || !handler->Current()) break;
      if (cell->IsTargeted() || cell->IsRevealed()) continue;
      if (!InTapArea(*cell)) {
        const ScreenBox r = Aim().Region();
        const engine::Vector2 p = ScreenOf(cell->Position());
        Aim().PanByScreen({(r.left + r.right) * 0.5f - p.x, (r.bottom + r.top) * 0.5f - p.y});
        SettleCamera();
        Frames(2);
      }
      Tap(ScreenOf(cell->Position()));
    }
  }

  // The enemy's turn, once the view has turned to it.
  bool EnemysTurn() const {
    const auto* director = engine::FindComponent<CameraController>();
    return TurnManager::Instance()->Current() == &Enemy() && director &&
           director->Active() == director->landscapeCamera.Get();
  }
};

TEST_P(InterfaceCoverTest, NoWidgetLiesOverACellInAnyPhase) {
  const Case c = GetParam();
  StartRunAtLevel(c.level);
  if (HasFatalFailure()) return;
  engine::Screen::SetResolution(c.screen.width, c.screen.height);
  engine::Screen::SetDpi(160.0f);
  Frames(2);
  ExpectNothingCovered("the start screen", false);  // a run opens on the title screen, over the whole level
  Press("StartButton");
  Frames(2);
  ExpectNothingCovered("fleet");
  Press("FightButton");
  Frames(20);
  ExpectNothingCovered("placing");

  ASSERT_TRUE(NextHumanTurn());
  ExpectNothingCovered("the player's turn");
  if (Aim().CanPan()) {
    for (float dx : {-4000.0f, 4000.0f}) {
      for (float dy : {-4000.0f, 4000.0f}) {
        Aim().PanByScreen({dx, dy});
        ExpectNothingCovered("the player's turn, panned to a corner");
      }
    }
  }
  MarkVolley();
  ASSERT_TRUE(engine::FrameLoop::RunUntil([this] { return EnemysTurn() || Shown("WinScreen"); }, 60 * 60));
  if (EnemysTurn()) ExpectNothingCovered("the enemy's turn");
  if (!c.toTheEnd) return;

  for (int volley = 0; volley < 100 && NextHumanTurn(); ++volley) MarkVolley();
  ASSERT_TRUE(Shown("WinScreen") || Shown("LoseScreen"));
  ExpectNothingCovered("the end", false);  // an end screen may fill a small screen
}

// A challenge opens on its start screen, not the title: its note must leave the fields free.
class ChallengeCoverTest : public InterfaceCoverTest {
 protected:
  void TearDown() override {
    Challenge::Clear();
    InterfaceCoverTest::TearDown();
  }
};

TEST_P(ChallengeCoverTest, NoWidgetLiesOverACellOfAChallenge) {
  const Case c = GetParam();
  Challenge::Begin(ChallengeLink{c.level, 1, ChallengeFigures{9, 31}}, {});
  StartRunAtLevel(c.level);
  if (HasFatalFailure()) return;
  engine::Screen::SetResolution(c.screen.width, c.screen.height);
  engine::Screen::SetDpi(160.0f);
  Frames(2);
  ASSERT_TRUE(Shown("ChallengeNote"));
  ExpectNothingCovered("the challenge's start screen");
  Press("StartButton");
  Frames(2);
  EXPECT_FALSE(Shown("ChallengeNote"));
  Press("FightButton");
  Frames(20);
  for (int volley = 0; volley < 100 && NextHumanTurn(); ++volley) MarkVolley();
  ASSERT_TRUE(Shown("WinScreen") || Shown("LoseScreen"));
  ExpectNothingCovered("the end", false);
  if (!Shown("WinScreen")) return;
  // A screen reader hears the figures the win screen shows.
  const auto& said = engine::Accessibility::Announced();
  std::string heard;
  for (const std::string& line : said) heard += line + "\n";
  EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& s) {
    return s.starts_with("You took ") && s.find("9 turns, 31 shots") != std::string::npos;
  })) << "the win screen's figures were not announced; heard:\n" << heard;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChallengeCoverTest,
    ::testing::Values(Case{{360, 640}, 4, true}, Case{{390, 844}, 4, true}, Case{{540, 960}, 4, true},
                      Case{{844, 390}, 4, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
      return "Level" + std::to_string(info.param.level) + "At" + std::to_string(info.param.screen.width) + "x" +
             std::to_string(info.param.screen.height);
    });

// Level 4: a 6 x 6 field played out; level 21: the largest field, panned on phones.
INSTANTIATE_TEST_SUITE_P(
    Screens, InterfaceCoverTest,
    ::testing::Values(Case{{360, 640}, 4, true}, Case{{390, 844}, 4, true}, Case{{540, 960}, 4, true},
                      Case{{844, 390}, 4, true}, Case{{360, 640}, 21, false}, Case{{390, 844}, 21, false},
                      Case{{540, 960}, 21, false}, Case{{844, 390}, 21, false}),
    [](const ::testing::TestParamInfo<Case>& info) {
      return "Level" + std::to_string(info.param.level) + "At" + std::to_string(info.param.screen.width) + "x" +
             std::to_string(info.param.screen.height);
    });

}  // namespace
}  // namespace journey_test
