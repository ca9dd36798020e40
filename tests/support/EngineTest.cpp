/*
 * Resets shared engine state around each test.
 */
#include "tests/support/EngineTest.h"

namespace salvo_test {

void EngineTest::SetUp() {
  engine::EngineRuntime::Reset();
  log.Clear();
}

// Runs even after failed assertions.
void EngineTest::TearDown() { engine::EngineRuntime::Reset(); }

}  // namespace salvo_test
