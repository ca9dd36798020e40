// The level's end screens as a player on a small phone sees them (360 x 640): the reward wheel
// is an arc of its zones with their multipliers, the needle follows the swinging arrow and
// lights the zone it would pay, and no text of the win or lose screen overlaps another.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RingSegment.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/meta/MonetizationSettings.h"
#include "game/presentation/UIWheelPointer.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

// Two rectangles overlap when their spans cross on both axes. The comparisons are strict, so boxes
// that only share an edge pass: one from x 0 to 10 and one starting at x 10 fail `10 < 10` and do
// not count.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

class EndScreensLayoutTest : public JourneyFixture {
 protected:
  // The screen size is static state shared by every test in the process, so TearDown has to put
  // the defaults back.
  void SetUp() override {
    JourneyFixture::SetUp();
    engine::Screen::SetResolution(360, 640);
  }
  void TearDown() override {
    engine::Screen::ResetToDefaults();
    JourneyFixture::TearDown();
  }

  // Opens an end screen directly, with no battle played to reach it. Callers run frames or place
  // the needle themselves before they measure anything.
  static engine::SceneObject& ShowScreen(const char* name) {
    engine::SceneObject* screen = engine::FindObject(name, true);
    EXPECT_NE(screen, nullptr);
    screen->SetActive(true);
    return *screen;
  }

  // Every pair of shown texts whose rectangles overlap, by their objects' names.
  static std::vector<std::string> OverlappingTexts(const engine::SceneObject& screen) {
    std::vector<engine::Text*> texts = screen.GetComponentsInChildren<engine::Text>();
    std::vector<std::string> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Starting at `i + 1` compares each pair once and never a text with itself.
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const engine::Rect a = texts[i]->GetSceneObject().GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect b = texts[j]->GetSceneObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // An entry holds what the two texts read, such as "x2 / x3", so a failed comparison with
        // the empty list prints the clashing words.
        if (Overlap(a, b)) found.push_back(texts[i]->text + " / " + texts[j]->text);
      }
    }
    return found;
  }
};

TEST_F(EndScreensLayoutTest, TheWheelIsAnArcOfItsZonesWhoseLabelsDoNotOverlap) {
  engine::SceneObject& win = ShowScreen("WinScreen");
  Frames(2);
  const std::vector<engine::Vector3>& zones = MonetizationSettings::Instance()->wheelZones;
  std::vector<std::string> labels;
  float covered = 0.0f;
  for (engine::RingSegment* segment : win.GetComponentsInChildren<engine::RingSegment>()) {
    // The needle is a RingSegment as well, so segments are picked by object name; any other
    // segment would add to the sum and to the labels.
    if (segment->GetSceneObject().Name() != "Zone") continue;
    covered += segment->endDegrees - segment->startDegrees;
    labels.push_back(segment->GetSceneObject().GetComponentInChildren<engine::Text>()->text);
  }
  // The order counts here, not just the set of multipliers: the labels must come in the order the
  // segments are found.
  EXPECT_EQ(labels, (std::vector<std::string>{"x2", "x3", "x5", "x3", "x2"}));
  // A zone's `x` is its start angle and `y` its end. Zones of -10 to 0 and 0 to 10 would need
  // segments adding up to 20 degrees. The sum checks the total width, not where the arc lies.
  EXPECT_FLOAT_EQ(covered, zones.back().y - zones.front().x) << "the arc spans the swing's range";
  EXPECT_EQ(OverlappingTexts(win), std::vector<std::string>{});
}

TEST_F(EndScreensLayoutTest, TheNeedleFollowsTheArrowAndLightsTheZoneItWouldPay) {
  ShowScreen("WinScreen");
  engine::Transform& arrow = engine::FindObject("Arrow")->GetTransform();
  auto* pointer = engine::FindComponent<UIWheelPointer>();
  auto* needle = engine::FindObject("Needle")->GetComponent<engine::RingSegment>();
  ASSERT_TRUE(pointer && needle);
  const std::vector<engine::Vector3>& zones = MonetizationSettings::Instance()->wheelZones;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    // The middle keeps the angle clear of the borders, where two neighbouring zones meet and
    // either could be meant.
    const float middle = (zones[i].x + zones[i].y) * 0.5f;
    arrow.SetLocalEulerAngles({0, 0, middle});
    // Placing the needle by hand makes it read the angle just set, without a frame in which the
    // arrow could swing on.
    pointer->Place();
    EXPECT_EQ(pointer->LitZone(), static_cast<int>(i)) << "at " << middle << " degrees";
    // The needle is drawn in the ring's own angles, so the arrow's angle is converted before it is
    // compared with the needle's two ends.
    const float shown = UIWheelPointer::SegmentDegrees(middle);
    EXPECT_LE(needle->startDegrees, shown);
    EXPECT_GE(needle->endDegrees, shown);
  }
  // Arrow angles read as the wheel pays them: 350 is -10, the first zone holding it.
  EXPECT_EQ(UIWheelPointer::ZoneAt(350.0f, zones), UIWheelPointer::ZoneAt(-10.0f, zones));
}

TEST_F(EndScreensLayoutTest, TheLoseScreensHintSitsBesideRetryWithoutOverlap) {
  engine::SceneObject& lose = ShowScreen("LoseScreen");
  Frames(1);
  EXPECT_TRUE(Shown("LoseHint"));
  EXPECT_EQ(OverlappingTexts(lose), std::vector<std::string>{});
}

// On a phone held either way, each panel lies wholly on the screen.
TEST_F(EndScreensLayoutTest, ThePanelsFitThePhoneInBothOrientations) {
  ShowScreen("WinScreen");
  ShowScreen("LoseScreen");
  ShowScreen("SettingsPanel");
  // One portrait and one landscape size; the screens stay open across both, so the second pass
  // tests a change of orientation on panels already laid out.
  for (auto [width, height] : {std::pair{360, 640}, std::pair{844, 390}}) {
    engine::Screen::SetResolution(width, height);
    Frames(1);
    const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (const char* panel : {"WinScreen/Panel", "LoseScreen/Panel", "SettingsPanel/Box"}) {
      const std::string path(panel);
      // The path is split at the slash: "WinScreen/Panel" gives the host "WinScreen" and the child
      // "Panel". Searching below the host matters because the win and lose screens both have a
      // child called "Panel".
      engine::SceneObject* host = engine::FindObject(path.substr(0, path.find('/')), true);
      engine::Transform* box = host->GetTransform().Find(path.substr(path.find('/') + 1));
      ASSERT_NE(box, nullptr) << panel;
      const engine::Rect rect = box->GetSceneObject().GetComponent<engine::RectTransform>()->ScreenRect();
      // Two opposite corners are enough, since both rectangles are aligned to the axes.
      EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max()))
          << panel << " at " << width << " x " << height << ": " << rect.x << "," << rect.y << " " << rect.width << " x "
          << rect.height;
    }
  }
}

}  // namespace
}  // namespace journey_test
