// A screenshot's moment: its text, and which of the battle's happenings end the run when.
#include <gtest/gtest.h>

#include "app/ShotMoment.h"
#include "engine/core/Time.h"
#include "framework/events/EventisParam.h"

namespace {

using salvo::ShotMoment;

// A name must come first, so ":1" and "+3" fail. A plus must be followed by digits to the end,
// which refuses "+", "+x", "+-2" and "+3x". The argument and the delay are each optional.
TEST(ShotMomentTest, TextsThatAreNoMomentAreRefused) {
  for (const char* bad : {"", ":1", "+3", "stage+", "stage+x", "stage+-2", "stage:1+3x"}) {
    EXPECT_FALSE(ShotMoment::Parse(bad)) << bad;
  }
  for (const char* good : {"stage", "stage:2", "ON_AMMO_HIT+8", "ON_LEVEL_END:false+150"}) {
    EXPECT_TRUE(ShotMoment::Parse(good)) << good;
  }
}

TEST(ShotMomentTest, TheFirstMatchingEventSetsTheEndFrameItsDelayLater) {
  std::optional<ShotMoment> lost = ShotMoment::Parse("ON_LEVEL_END:false+150");
  ASSERT_TRUE(lost);
  // The test advances no frame, so this count still holds when the events arrive.
  const long long now = static_cast<long long>(engine::Time::FrameCount());
  lost->OnBusEvent(nullptr, "ON_AMMO_HIT", Zarn::Eventis::EventisParam{});
  // The name matches but the argument does not: true against the false that was asked for.
  lost->OnBusEvent(nullptr, "ON_LEVEL_END", Zarn::Eventis::EventisParam(true));
  EXPECT_FALSE(lost->EndFrame()) << "another event, or a won level, is not the lost level";
  lost->OnBusEvent(nullptr, "ON_LEVEL_END", Zarn::Eventis::EventisParam(false));
  ASSERT_TRUE(lost->EndFrame());
  EXPECT_EQ(*lost->EndFrame(), now + 150);

  std::optional<ShotMoment> hit = ShotMoment::Parse("ON_AMMO_HIT");
  ASSERT_TRUE(hit);
  hit->OnBusEvent(nullptr, "ON_AMMO_HIT", Zarn::Eventis::EventisParam{});
  ASSERT_TRUE(hit->EndFrame()) << "without an argument any parameter matches";
  // With no delay in the text the end is the event's own frame, now + 0.
  EXPECT_EQ(*hit->EndFrame(), now);
}

}  // namespace
