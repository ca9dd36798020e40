/*
 * Checks at compile time that label descriptors work as constexpr static members and keep their
 * texts in order, so a wrong value stops the build instead of failing a test run.
 */
#include "framework/util/RenameAttribute.h"
#include "framework/util/VectorLabelsAttribute.h"

#include <gtest/gtest.h>

namespace {

struct Described {
  float speedMultiplier = 1.0f;
  static constexpr RenameAttribute speedMultiplierDisplay{"Speed"};
  static constexpr VectorLabelsAttribute turnDelaysDisplay{"Start", "End"};
};

static_assert(Described::speedMultiplierDisplay.NewName == "Speed");
static_assert(Described::turnDelaysDisplay.Labels.size() == 2);
static_assert(Described::turnDelaysDisplay.Labels[0] == "Start" && Described::turnDelaysDisplay.Labels[1] == "End");
// Descriptors are static: they add nothing to the described object.
static_assert(sizeof(Described) == sizeof(float));

}  // namespace
