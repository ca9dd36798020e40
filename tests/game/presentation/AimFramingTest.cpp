// AimFraming's geometry: its projection is the camera's, a zoom brings the smallest cell to
// the asked size, and the ends of a pan range put the field's edge on the region's edge.
#include "game/presentation/AimFraming.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr float kScreenW = 360.0f;
constexpr float kScreenH = 640.0f;

// A 10 x 10 field of 1.2-unit cells at the origin, seen from above and behind at 70 degrees.
std::vector<AimCell> Field() {
  std::vector<AimCell> cells;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) cells.push_back({{(i - 4.5f) * 1.2f, 0.0f, (j - 4.5f) * 1.2f}, {0.6f, 0.6f}});
  }
  return cells;
}

AimPose Pose() { return {{0.0f, 21.3f, 7.8f}, engine::Quaternion::Euler(70.0f, 180.0f, 0.0f), 60.0f}; }

class AimFramingTest : public salvo_test::EngineTest {};

TEST_F(AimFramingTest, ProjectsAsTheCameraDoes) {
  engine::Screen::SetResolution(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
  engine::SceneObject* object = engine::SceneObject::Create("Eye");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->fieldOfView = Pose().fieldOfView;
  object->GetTransform().SetPosition(Pose().position);
  object->GetTransform().SetRotation(Pose().rotation);
  AimFraming framing({kScreenW, kScreenH}, Field());
  for (const engine::Vector3 world : {engine::Vector3{0, 0, 0}, engine::Vector3{5.4f, 0, -5.4f}, engine::Vector3{-3, 1, 4}}) {
    const engine::Vector3 ours = framing.Project(Pose(), world);
    const engine::Vector3 theirs = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(ours.x, theirs.x, 0.01f);
    EXPECT_NEAR(ours.y, theirs.y, 0.01f);
    EXPECT_NEAR(ours.z, theirs.z, 0.001f);
  }
}

TEST_F(AimFramingTest, TheZoomBringsTheSmallestCellToTheAskedSideAndNeverShrinks) {
  AimFraming framing({kScreenW, kScreenH}, Field());
  const float side = framing.SmallestCellSide(Pose());
  ASSERT_GT(side, 10.0f);
  ASSERT_LT(side, 44.0f);
  const float zoom = framing.ZoomFor(Pose(), 44.0f);
  EXPECT_NEAR(framing.SmallestCellSide(AimFraming::Zoomed(Pose(), zoom)), 44.0f, 0.05f);
  EXPECT_FLOAT_EQ(framing.ZoomFor(Pose(), side * 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(AimFraming(engine::Vector2{kScreenW, kScreenH}, {}).ZoomFor(Pose(), 44.0f), 1.0f);
}

TEST_F(AimFramingTest, TheEndsOfThePanRangePutTheFieldsEdgesOnTheRegionsEdges) {
  AimFraming framing({kScreenW, kScreenH}, Field());
  const AimPose zoomed = AimFraming::Zoomed(Pose(), framing.ZoomFor(Pose(), 44.0f));
  const ScreenBox region{6.0f, 140.0f, kScreenW - 6.0f, 540.0f};
  const PanRange x = framing.RangeX(zoomed, region);
  ASSERT_TRUE(x.Moves()) << "the zoomed field is wider than the region";
  AimPose low = zoomed, high = zoomed;
  low.position.x += x.low;
  high.position.x += x.high;
  const ScreenBox a = framing.FieldBox(low);
  const ScreenBox b = framing.FieldBox(high);
  // One end shows the field's left edge on the region's left, the other its right on the right.
  EXPECT_NEAR(std::min(std::fabs(a.left - region.left), std::fabs(b.left - region.left)), 0.0f, 0.5f);
  EXPECT_NEAR(std::min(std::fabs(a.right - region.right), std::fabs(b.right - region.right)), 0.0f, 0.5f);

  // A field smaller than the region stays inside it over the whole range.
  const PanRange fits = framing.RangeX(Pose(), {-400.0f, 0.0f, kScreenW + 400.0f, kScreenH});
  AimPose left = Pose();
  left.position.x += fits.low;
  const ScreenBox inside = framing.FieldBox(left);
  EXPECT_GE(inside.left, -400.5f);
  EXPECT_LE(inside.right, kScreenW + 400.5f);
}

}  // namespace
