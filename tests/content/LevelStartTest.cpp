// A profile put at a level (salvo --level) opens that level's scene with its number shown,
// the lessons before it done and the one of that level, if any, still to come.
#include <string>

#include "framework/loader/LoaderSettings.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

using LevelStartTest = LevelStartFixture;

TEST_F(LevelStartTest, TheRunOpensTheChosenLevelWithTheLessonsBeforeItDone) {
  struct Case {
    int level;
    const char* scene;
    int lessonsDone;
  };
  // Three lessons, then the first sea's nine levels; the second sea opens after them.
  const Case cases[] = {{1, "Tutorial_1", 0}, {2, "Tutorial_2", 1}, {4, "Level_A1", 3}, {13, "Level_B1", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    kept->values.clear();
    StartRunAtLevel(c.level);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SceneName(), c.scene);
    EXPECT_EQ(TextOf("LevelNumber"), "LEVEL " + std::to_string(c.level));
    EXPECT_EQ(StoredInt("TUTORIALSTAGE"), c.lessonsDone);
    EXPECT_EQ(StoredFlag("TUT_SHOOT"), c.lessonsDone >= 1);
    EXPECT_EQ(StoredFlag("TUT_MERGE"), c.lessonsDone >= 3);
    EXPECT_EQ(StoredInt("TUT_PASS"), c.lessonsDone >= 3 ? 1 : -1);
    EndRun();
  }
}

}  // namespace
}  // namespace journey_test
