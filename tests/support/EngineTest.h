#pragma once
// Fixture for tests that use the engine: a blank engine on a simulated 60 fps clock before
// and after every case, and a log capture.

#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace salvo_test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs whole frames of the simulated clock.
  static void Frames(int n) { engine::FrameLoop::RunFrames(n); }
  static void Seconds(double s) { engine::FrameLoop::RunSeconds(s); }

  engine::LogCapture log;
};

}  // namespace salvo_test
