// Every image of the shipped screens has a look: built from the real content (the level's
// screens, the ships' and stages' icons made when the level starts, the settings panel),
// no engine::Image is a bare square except the ones that are square on purpose.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

// Square on purpose: the shades over the whole screen while the settings panel or the title
// screen is open.
const std::set<std::string, std::less<>> kSquareOnPurpose = {"SettingsPanel", "TitleScreen"};

std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent()) {
    path = up->GetSceneObject().Name() + "/" + path;
  }
  return path;
}

std::vector<std::string> PlainImages() {
  std::vector<std::string> plain;
  for (engine::Image* image : engine::FindComponents<engine::Image>(true)) {
    const engine::ImageLook& look = image->look;
    if (look.cornerRadius > 0 || look.outlineWidth > 0) continue;
    if (kSquareOnPurpose.count(image->GetSceneObject().Name())) continue;
    plain.push_back(PathOf(image->GetSceneObject()));
  }
  return plain;
}

class ScreenLooksTest : public JourneyFixture {};

TEST_F(ScreenLooksTest, NoShippedScreenHasABareSquareImage) {
  for (const char* screen : {"Screens", "WinScreen", "LoseScreen", "Tutorial", "Shop", "SettingsPanel"}) {
    EXPECT_NE(engine::FindObject(screen, true), nullptr) << screen;
  }
  EXPECT_EQ(PlainImages(), std::vector<std::string>{}) << "before the level starts";
  Press("StartButton");
  Frames(30);
  EXPECT_NE(engine::FindObject("Sunk", true), nullptr) << "the ships bars have their icons";
  EXPECT_NE(engine::FindObject("Done", true), nullptr) << "the stages bar has its markers";
  EXPECT_EQ(PlainImages(), std::vector<std::string>{}) << "once the level's icons are made";
}

}  // namespace
}  // namespace journey_test
