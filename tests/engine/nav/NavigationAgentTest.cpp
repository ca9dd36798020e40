/*
 * Checks how an agent travels over navigable water: accepting a destination, turning, moving,
 * stopping, and being warped or halted. Each test sets a destination, steps a number of frames and
 * compares the position with one worked out from speed and time, at 60 frames to the second. The
 * fixture's speed of 5 gives 1/12 unit a frame and its turning speed of 90 gives 1.5 degrees, from
 * which the frame counts follow. Height comes from the water, so distances are measured on the
 * flat.
 */
#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/nav/NavigationArea.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Differs from the zero height at which the agent and the destinations start, so a test can tell
// whether the water's height was taken.
constexpr float kWater = 1.5f;

float Yaw(const NavigationAgent& agent) { return agent.GetTransform().EulerAngles().y; }

// Leaves out y, because targets are given at height 0 while the agent travels at the height of the
// water.
float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A 100 x 100 sea around the origin at height kWater, and one agent at the origin facing +z.
class NavigationAgentTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    // The engine's own setup has to run before any object is created.
    EngineTest::SetUp();
    SceneObject* sea = SceneObject::Create("sea");
    sea->GetTransform().SetPosition({0, kWater, 0});
    area = sea->AddComponent<NavigationArea>();
    // The size is the full width, so the water reaches from -50 to 50 on both axes.
    area->AddRectangle({0, 0}, {100, 100});
    agent = SceneObject::Create("ship")->AddComponent<NavigationAgent>();
    agent->speed = 5.0f;
    agent->angularSpeed = 90.0f;
  }

  Vector3 Position() const { return agent->GetTransform().Position(); }

  NavigationArea* area = nullptr;
  NavigationAgent* agent = nullptr;
};

TEST_F(NavigationAgentTest, SailsAtItsSpeedOnTheWaterAndStopsAtTheDestination) {
  agent->GetTransform().SetPosition({0, 4, 0});
  ASSERT_TRUE(agent->SetDestination({0, 0, 10.2f}));
  EXPECT_TRUE(agent->HasPath());
  EXPECT_FLOAT_EQ(agent->Destination().y, kWater);
  // The agent starts 4 units up, yet the distance is exactly the 10.2 along z: height does not
  // count.
  EXPECT_NEAR(agent->RemainingDistance(), 10.2f, 1e-4f);

  Frames(60);
  EXPECT_NEAR(Position().z, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Position().y, kWater);
  EXPECT_NEAR(agent->Velocity().z, 5.0f, 1e-3f);
  EXPECT_NEAR(agent->RemainingDistance(), 5.2f, 1e-3f);

  Frames(62);  // 10.2 units take 122.4 frames at 60 fps
  EXPECT_TRUE(agent->HasPath());
  // After 122 frames the agent has gone 10.17 units. The last step is cut to the 0.03 left, so it
  // lands on the destination without overshooting.
  Frames(1);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_NEAR(Position().z, 10.2f, 1e-4f);
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);

  Frames(10);
  EXPECT_NEAR(Position().z, 10.2f, 1e-4f);
  EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

TEST_F(NavigationAgentTest, MovesOnGameTime) {
  ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
  Time::SetTimeScale(0.0f);
  Frames(30);
  // With time stopped even the height stays at 0; the agent is put on the water only when it
  // moves.
  EXPECT_EQ(Position(), Vector3::Zero());
  Time::SetTimeScale(2.0f);
  // Half a second at double speed counts as one second, hence 5 units.
  Frames(30);
  EXPECT_NEAR(Position().z, 5.0f, 1e-3f);
}

TEST_F(NavigationAgentTest, StopsAtTheStoppingDistance) {
  agent->stoppingDistance = 2.0f;
  ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
  Frames(200);
  EXPECT_FALSE(agent->HasPath());
  // The path ends 2 units short of 10; those 8 units take 96 frames, well inside the 200 allowed.
  EXPECT_NEAR(Position().z, 8.0f, 1e-4f);
}

TEST_F(NavigationAgentTest, TurnsAtItsTurningSpeed) {
  ASSERT_TRUE(agent->SetDestination({20, 0, 0}));  // 90 degrees to the right
  Frames(30);
  EXPECT_NEAR(Yaw(*agent), 45.0f, 1e-2f);
  Frames(10);
  EXPECT_NEAR(Yaw(*agent), 60.0f, 1e-2f);
  // It already moves while it is still turning, as the destination is no more than 90 degrees off
  // its heading.
  EXPECT_GT(Position().x, 0.0f);
}

TEST_F(NavigationAgentTest, TurnsOnTheSpotWhileTheDestinationIsBehind) {
  ASSERT_TRUE(agent->SetDestination({0, 0, -10}));
  Frames(59);  // 88.5 degrees turned: still 91.5 to go
  EXPECT_NEAR(FlatDistance(Position(), Vector3::Zero()), 0.0f, 1e-5f);
  EXPECT_TRUE(FrameLoop::RunUntil([&] { return !agent->HasPath(); }, 600));
  EXPECT_NEAR(FlatDistance(Position(), {0, 0, -10}), 0.0f, 1e-4f);
}

TEST_F(NavigationAgentTest, ReachesDestinationsInsideItsTurningCircle) {
  // At 5 units/s and 30 degrees/s the turning circle has a radius of about 9.5 units.
  agent->angularSpeed = 30.0f;
  // The fixed seed gives the same targets on each run. Each is an offset of at most 6 on either
  // axis from where the agent stands, and the heading left by one arrival carries over to the
  // next.
  Random::Seed(7);
  for (int i = 0; i < 20; ++i) {
    Vector3 target{Random::Range(-6.0f, 6.0f), 0, Random::Range(-6.0f, 6.0f)};
    target = target + Position();
    ASSERT_TRUE(agent->SetDestination(target));
    ASSERT_TRUE(FrameLoop::RunUntil([&] { return !agent->HasPath(); }, 60 * 30)) << "target " << i;
    EXPECT_NEAR(FlatDistance(Position(), target), 0.0f, 1e-3f);
  }
}

// From the origin facing +z to points in 12 directions, near and far, for a quick and a slow
// turner: the agent ends on its stopping distance within a bounded time and never circles.
// Started inside the stopping distance it neither moves nor turns.
TEST_F(NavigationAgentTest, EndsOnItsStoppingDistanceFromEveryDirection) {
  for (float turnRate : {240.0f, 30.0f}) {
    for (float stopping : {0.0f, 0.5f}) {
      agent->angularSpeed = turnRate;
      agent->stoppingDistance = stopping;
      // 0.3 lies inside the stopping distance of 0.5, which gives the cases where the agent must
      // stay as it is.
      for (float distance : {0.3f, 1.0f, 6.0f}) {
        for (int direction = 0; direction < 12; ++direction) {
          // Bearing 0 is +z and 90 is +x, so sine goes to x and cosine to z, matching the yaw of
          // the agent.
          const float bearing = 30.0f * static_cast<float>(direction) * Mathf::DegToRad;
          const Vector3 target{distance * std::sin(bearing), 0, distance * std::cos(bearing)};
          ASSERT_TRUE(agent->Warp(Vector3::Zero()));
          // Position and heading are both put back, so no case depends on where the previous one
          // ended.
          agent->GetTransform().SetRotation(Quaternion::Identity());
          ASSERT_TRUE(agent->SetDestination(target));
          // A half turn on the spot, a half turn along the closing arc, the way stretched by
          // half for the curve, and a tenth of a second.
          const float seconds = 360.0f / turnRate + 1.5f * distance / agent->speed + 0.1f;
          const bool arrived = FrameLoop::RunUntil([&] { return !agent->HasPath(); }, static_cast<int>(seconds * 60.0f));
          const std::string what = std::to_string(turnRate) + " deg/s, stopping at " + std::to_string(stopping) + ", " +
                                   std::to_string(distance) + " units at " + std::to_string(30 * direction) + " deg";
          EXPECT_TRUE(arrived) << what;
          const float left = FlatDistance(Position(), target);
          if (distance <= stopping) {
            EXPECT_NEAR(left, distance, 1e-5f) << what;
            EXPECT_NEAR(Yaw(*agent), 0.0f, 1e-4f) << what;
          } else {
            EXPECT_NEAR(left, stopping, 1e-3f) << what;
          }
        }
      }
    }
  }
}

TEST_F(NavigationAgentTest, WithoutTurningSpeedItSlidesStraightThere) {
  agent->angularSpeed = 0.0f;
  // The way is 5.1 units long (3, 4, 5 times 1.02) and points behind the agent. With no turning
  // speed it does not wait to face it, and its yaw stays 0.
  ASSERT_TRUE(agent->SetDestination({3.06f, 0, -4.08f}));
  Frames(61);  // 5.1 units at 5 units/s: 61.2 frames
  EXPECT_TRUE(agent->HasPath());
  Frames(1);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_NEAR(FlatDistance(Position(), {3.06f, 0, -4.08f}), 0.0f, 1e-4f);
  EXPECT_NEAR(Yaw(*agent), 0.0f, 1e-4f);
}

TEST_F(NavigationAgentTest, RejectsDestinationsOffTheWaterAndKeepsItsPath) {
  ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
  EXPECT_FALSE(agent->SetDestination({51, 0, 0}));
  EXPECT_TRUE(agent->HasPath());
  EXPECT_FLOAT_EQ(agent->Destination().z, 10.0f);
  EXPECT_TRUE(agent->SetDestination({50, 0, -50}));  // edges are water

  area->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
  // A destination off the water is an ordinary answer and is refused silently, unlike one given to
  // a disabled agent, which logs a warning.
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST_F(NavigationAgentTest, InactiveAgentRefusesDestinations) {
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->SetDestination({0, 0, 5}));
}

TEST_F(NavigationAgentTest, AreaFollowsItsObject) {
  SceneObject* lagoon = SceneObject::Create("lagoon");
  lagoon->GetTransform().SetPosition({200, 3, 0});
  lagoon->GetTransform().SetEulerAngles({0, 90, 0});
  // The yaw of 90 takes local z to world x and local x to world -z, so the water covers x from 200
  // to 210 and z from -1 to 1.
  lagoon->AddComponent<NavigationArea>()->AddRectangle({0, 5}, {2, 10});  // turned: runs along world +x

  Vector3 onWater;
  ASSERT_TRUE(NavigationArea::SamplePosition({208, 0, 0.5f}, onWater));
  EXPECT_NEAR(onWater.y, 3.0f, 1e-4f);
  EXPECT_NEAR(onWater.x, 208.0f, 1e-4f);
  // This point would be on the water if the rectangle ignored the turn of its object.
  EXPECT_FALSE(NavigationArea::IsNavigable({200, 0, 8}));
}

TEST_F(NavigationAgentTest, WarpMovesAtOnceAndDropsThePath) {
  ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
  Frames(5);
  ASSERT_TRUE(agent->Warp({20, 7, -3}));
  // The given height of 7 is replaced by the water's.
  EXPECT_EQ(Position(), (Vector3{20, kWater, -3}));
  EXPECT_FALSE(agent->HasPath());
  Frames(5);
  EXPECT_EQ(Position(), (Vector3{20, kWater, -3}));

  // A warp off the water fails and leaves the agent where it was.
  EXPECT_FALSE(agent->Warp({80, 0, 0}));
  EXPECT_EQ(Position(), (Vector3{20, kWater, -3}));
}

TEST_F(NavigationAgentTest, StopHaltsUntilTheNextDestination) {
  ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
  Frames(12);
  agent->Stop();
  EXPECT_TRUE(agent->IsStopped());
  EXPECT_FALSE(agent->HasPath());
  Vector3 held = Position();
  Frames(30);
  EXPECT_EQ(Position(), held);

  // A new destination lifts the stop by itself; no separate resume call is needed.
  ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
  EXPECT_FALSE(agent->IsStopped());
  Frames(300);
  EXPECT_NEAR(Position().z, 10.0f, 1e-4f);
}

}  // namespace
