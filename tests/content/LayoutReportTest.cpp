// --print-layout's cells are where the settled camera shows them: a tap at each reported
// point picks exactly the reported cell (the report waits for the swing to the enemy's field,
// which begins in the frame the player's turn starts).
#include <map>
#include <sstream>

#include "app/BattleIndex.h"
#include "app/LayoutReport.h"
#include "app/RunningLevel.h"
#include "engine/core/SceneObject.h"
#include "framework/input/TouchRaycast.h"
#include "game/battle/SharedData.h"
#include "game/field/CellNode.h"
#include "game/records/GameSettings.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

class LayoutReportTest : public LevelStartFixture {};

TEST_F(LayoutReportTest, EveryReportedCellIsUnderItsPointOnceTheCameraHasSettled) {
  StartRunAtLevel(4);
  if (HasFatalFailure()) return;
  std::ostringstream out;
  engine::SceneObject* host = engine::SceneObject::Create("LayoutReport");
  host->AddComponent<salvo::LayoutReport>()->Configure(out, [](engine::Vector2 screen) { return screen; });
  Press("StartButton");
  Frames(2);
  Press("FightButton");
  ASSERT_TRUE(NextHumanTurn());
  SettleCamera();
  Frames(5);

  std::istringstream lines(out.str());
  int cells = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string salvo, layout, kind;
    salvo::CellRef reported;
    float x = 0, y = 0;
    words >> salvo >> layout >> kind;
    if (kind != "cell") continue;
    words >> reported.field >> reported.column >> reported.row >> x >> y;
    ++cells;
    CellNode* hit = nullptr;
    TouchRaycast::Raycast({x, y, 0.0f}, GameSettings::Instance()->CellMask(), hit);
    std::optional<salvo::CellRef> picked = salvo::CellRefOf(*salvo::RunningLevel(), hit);
    ASSERT_TRUE(picked) << line << ": no cell there";
    EXPECT_EQ(*picked, reported) << line << ": a tap there picks " << picked->Json();
  }
  EXPECT_GT(cells, 0) << "no cell reported:\n" << out.str();
}

}  // namespace
}  // namespace journey_test
