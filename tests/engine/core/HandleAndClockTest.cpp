// Weak handles across slot reuse, and the frame clock's limit on stalled frames.
#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/Interface.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Plain : public Object {};

// An interface held through a Ref, implemented by a plain engine object.
class Answer : public Interface {
 public:
  virtual int Value() const = 0;

 protected:
  ~Answer() = default;
};

class FortyTwo : public Object, public Answer {
 public:
  const Object& OwnerObject() const override { return *this; }
  int Value() const override { return 42; }
};

class HandleTest : public salvo_test::EngineTest {};

TEST_F(HandleTest, AnOldHandleStaysNullWhenItsSlotIsReusedByANewObject) {
  auto first = std::make_unique<Plain>();
  Ref<Plain> old(first.get());
  const ObjectId oldId = first->Id();
  first.reset();
  // The registry hands out the freed slot first: the new object takes the same index.
  auto second = std::make_unique<Plain>();
  ASSERT_EQ(second->Id().index, oldId.index);
  EXPECT_NE(second->Id().generation, oldId.generation);
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_FALSE(ObjectRegistry::IsAlive(oldId));
  EXPECT_EQ(Ref<Plain>(second.get()).Get(), second.get());
}

TEST_F(HandleTest, AnInterfaceHandleFollowsTheLifeOfItsOwningObject) {
  auto answer = std::make_unique<FortyTwo>();
  Ref<Answer> held(answer.get());
  ASSERT_NE(held.Get(), nullptr);
  EXPECT_EQ(held->Value(), 42);
  answer.reset();
  EXPECT_EQ(held.Get(), nullptr);
}

class ClockTest : public salvo_test::EngineTest {};

TEST_F(ClockTest, AStalledFrameCountsAsTheLongestFrameTheLoopAccepts) {
  Time::SetMaximumDeltaTime(0.25f);
  FrameLoop::UseSimulatedClock(5.0);
  FrameLoop::Step();
  EXPECT_FLOAT_EQ(Time::RealDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
  EXPECT_NEAR(Time::GameTime(), 0.25f, 1e-6f);
  FrameLoop::UseSimulatedClock(0.1);
  FrameLoop::Step();
  EXPECT_FLOAT_EQ(Time::RealDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::GameTime(), 0.35f, 1e-6f);
}

}  // namespace
