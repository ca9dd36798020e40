#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Information lines would drown the test report; warnings and errors still show.
  engine::Log::SetEchoInformation(false);
  return RUN_ALL_TESTS();
}
