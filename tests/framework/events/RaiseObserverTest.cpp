/*
 * Checks the hook that is told about raises on the event bus, with the event's name, sender and
 * parameter. A Seen object registers a callback that appends one text per raise, and the tests
 * compare that list with the raises made.
 */
#include <string>
#include <vector>

#include "framework/events/EventisRaiseObserver.h"
#include "tests/framework/events/EventsFixture.h"

using namespace Zarn::Eventis;
using namespace events_test;

namespace {

using RaiseObserverTest = EventsTest;

// What the observer saw: "NAME<-sender" plus the parameter's text.
struct Seen {
  std::vector<std::string> raises;
  engine::EventToken token = 0;

  void Watch() {
    // The callback holds `this`, so the Seen object must stay in place while raises can still
    // reach it.
    token = EventisRaiseObserver::Add([this](std::string_view name, engine::Component* from,
                                             const EventisParam& param) {
      raises.push_back(std::string(name) + "<-" + (from ? from->GetSceneObject().Name() : "null") + ":" + param.Text());
    });
  }
};

TEST_F(RaiseObserverTest, SeesEveryRaiseInRaiseOrderBeforeItsDelivery) {
  Seen seen;
  seen.Watch();
  Recorder* a = Make("A");
  EventisOrrinExtension::Subscribe(a, "OUTER", [&] {
    // The size is already 1 here, because OUTER was recorded before its delivery began.
    calls.push_back("A:" + std::to_string(seen.raises.size()));
    EventisOrrinExtension::OnEvent(a, "INNER", 2);
  });
  EXPECT_EQ(Raise("OUTER", 1), (Names{"A:1"}));  // delivery comes after the observer
  Raise("NOBODY");
  EventisOrrinExtension::OnEvent(nullptr, "ANONYMOUS");
  EXPECT_EQ(seen.raises,
            (std::vector<std::string>{"OUTER<-Sender:1", "INNER<-A:2", "NOBODY<-Sender:NULL", "ANONYMOUS<-null:NULL"}));
}

TEST_F(RaiseObserverTest, StopsSeeingOnceRemovedAndIsDroppedByAnEngineReset) {
  Seen removed;
  Seen reset;
  removed.Watch();
  reset.Watch();
  EventisRaiseObserver::Remove(removed.token);
  // The reset drops the registration of `reset` without a Remove call.
  engine::EngineRuntime::Reset();
  EventisOrrinExtension::OnEvent(nullptr, "AFTER");
  EXPECT_TRUE(removed.raises.empty());
  EXPECT_TRUE(reset.raises.empty());
}

}  // namespace
