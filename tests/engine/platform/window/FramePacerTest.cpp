// The paced simulated clock of a recorded session: the frames stepped per turn of the loop
// keep game time with the wall clock on displays faster and slower than the frame rate,
// with the jitter of real turns, and a long stall costs no burst of frames afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/window/FramePacer.h"

namespace {

using engine::FramePacer;

constexpr double kFrame = 1.0 / 60.0;

// Frames stepped over `turns` turns of the given lengths (repeated).
std::vector<int> Steps(const std::vector<double>& turnSeconds, int turns) {
  FramePacer pacer(kFrame);
  std::vector<int> steps;
  for (int i = 0; i < turns; ++i) steps.push_back(pacer.Due(turnSeconds[static_cast<std::size_t>(i) % turnSeconds.size()]));
  return steps;
}

int Sum(const std::vector<int>& v, std::size_t from = 0) {
  int total = 0;
  for (std::size_t i = from; i < v.size(); ++i) total += v[i];
  return total;
}

TEST(FramePacerTest, KeepsGameTimeWithTheWallClockOnAnyDisplay) {
  struct Display {
    const char* name;
    std::vector<double> turns;  // seconds between turns of the loop
    int turnsPlayed;
    int frames;  // stepped after the first turn
  };
  const Display displays[] = {
      {"60 Hz", {kFrame}, 601, 600},
      {"60 Hz with jitter", {kFrame * 1.1, kFrame * 0.9, kFrame * 1.15, kFrame * 0.85}, 601, 600},
      {"120 Hz", {kFrame / 2}, 1201, 600},
      {"144 Hz", {1.0 / 144}, 1441, 600},
      {"30 Hz", {kFrame * 2}, 301, 600},
  };
  for (const Display& d : displays) {
    const std::vector<int> steps = Steps(d.turns, d.turnsPlayed);
    EXPECT_EQ(steps.front(), 1) << d.name;
    EXPECT_NEAR(Sum(steps, 1), d.frames, 1) << d.name;
  }
  // At the frame rate, every turn steps exactly one frame, jitter or not.
  for (int step : Steps({kFrame * 1.2, kFrame * 0.8}, 200)) EXPECT_EQ(step, 1);
}

TEST(FramePacerTest, AStallStepsAFewFramesAndNoBurstAfterIt) {
  FramePacer pacer(kFrame);
  pacer.Due(0);
  EXPECT_EQ(pacer.Due(5.0), FramePacer::kMostFramesPerTurn);  // a hidden page, a debugger
  EXPECT_EQ(pacer.Due(kFrame), 1);
  EXPECT_EQ(pacer.Due(kFrame), 1);
}

}  // namespace
