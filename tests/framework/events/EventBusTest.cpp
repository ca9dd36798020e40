/*
 * Raises events from one sender and compares the names of the listeners called, in call order,
 * with an expected list. Listen and Unlisten change the subscriptions, Raise clears the shared
 * call list, sends one event synchronously and returns the names, and Controller gives access to
 * an event's listener list and lock. Changes asked for during a delivery wait until the outermost
 * delivery ends, so many cases raise twice: the first result shows the list as it stood, the
 * second shows it with the changes applied.
 */
#include <functional>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "framework/events/EventisHelper.h"
#include "framework/events/EventisSender.h"
#include "framework/events/EventisSubscriber.h"
#include "tests/framework/events/EventsFixture.h"

using namespace engine;
using namespace Zarn::Eventis;
using namespace events_test;

namespace {

using EventBusTest = EventsTest;

TEST_F(EventBusTest, ManagerIsMadeOnFirstUseKeptAcrossLoadsAndWarnsOnce) {
  Listen(Make("A"), "EV");
  EventisManager* manager = EventisManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject().Name(), "EventisManager");
  EXPECT_EQ(manager->GetSceneObject().GetScene(), &SceneManager::PersistentScene());
  // The subscribe made the manager and logged this; the Instance call after it finds the existing
  // one, so the count stays at 1.
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Orrin Singleton: Instance of EventisManager didnt found, instance created automatically!"),
            1);
}

TEST_F(EventBusTest, DeliversSynchronouslyInSubscriptionOrderWithSenderAndParameter) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  Listen(a, "EV");
  Component* seenSender = nullptr;
  int seenValue = 0;
  // Written out instead of using Listen, whose callback takes no parameters and so could not read
  // the sender or the value.
  EventisOrrinExtension::Subscribe(b, "EV", [&](EventisParams& args) {
    seenSender = args.Sender();
    seenValue = args.GetParamAs<int>();
    calls.push_back("B");
  });
  EXPECT_EQ(Raise("EV", 7), (Names{"A", "B"}));
  EXPECT_EQ(seenSender, sender);
  EXPECT_EQ(seenValue, 7);
  // An event without listeners is a normal case: nothing is called and nothing is logged as an
  // error.
  EXPECT_TRUE(Raise("NOBODY").empty());
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(EventBusTest, SecondSubscriptionOfTheSameComponentKeepsTheFirstCallbackAndFlag) {
  Recorder* a = Make("A");
  Listen(a, "EV", false, "-first");
  Listen(a, "EV", true, "-second");
  EXPECT_EQ(Raise("EV"), (Names{"A-first"}));
  a->GetSceneObject().SetActive(false);  // the first flag (no receiving while inactive) holds
  EXPECT_TRUE(Raise("EV").empty());
  EXPECT_EQ(a->GetSceneObject().GetComponent<Core::EventisHelper>()->Handlers().size(), 1u);
}

TEST_F(EventBusTest, TwoComponentsOnOneObjectHaveTwoSubscriptionsAndOneHelper) {
  Recorder* a = Make("A");
  Recorder* a2 = a->GetSceneObject().AddComponent<Recorder>();
  Listen(a, "EV", false, "1");
  Listen(a2, "EV", false, "2");
  // Subscriptions belong to the component, not to its object, so both callbacks run; the helper
  // that keeps them is shared by the object.
  EXPECT_EQ(Raise("EV"), (Names{"A1", "A2"}));
  auto helpers = a->GetSceneObject().GetComponents<Core::EventisHelper>();
  ASSERT_EQ(helpers.size(), 1u);
  EXPECT_EQ(helpers[0]->Handlers().size(), 2u);
}

TEST_F(EventBusTest, SubscribingFromInsideAHandlerOfTheSameEventTakesEffectFromTheNextRaise) {
  Recorder* a = Make("A");
  Recorder* late = Make("Late");
  EventisOrrinExtension::Subscribe(a, "EV", [&] {
    calls.push_back("A");
    // Runs while EV is being delivered, so Late joins the list only when the raise has ended and
    // is missing from the first result.
    Listen(late, "EV");
  });
  EXPECT_EQ(Raise("EV"), (Names{"A"}));
  EXPECT_EQ(Raise("EV"), (Names{"A", "Late"}));  // once: the repeated subscribe is a duplicate
}

TEST_F(EventBusTest, ListenerDroppedByAnEarlierHandlerStillReceivesTheCurrentRaise) {
  struct Case {
    const char* what;
    std::function<void(Recorder*)> drop;
  };
  for (const Case& c : {Case{"unsubscribe", [](Recorder* r) { Unlisten(r, "EV"); }},
                        Case{"deactivate", [](Recorder* r) { r->GetSceneObject().SetActive(false); }}}) {
    SCOPED_TRACE(c.what);
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    EventisOrrinExtension::Subscribe(a, "EV", [&] {
      calls.push_back("A");
      c.drop(b);
    });
    // b must subscribe after a, so that a's handler drops it before its turn in the same raise
    // comes.
    Listen(b, "EV");
    EXPECT_EQ(Raise("EV"), (Names{"A", "B"}));
    EXPECT_EQ(Raise("EV"), (Names{"A"}));
    // The handler refers to this pass's local b, so it has to be gone before the next pass, where
    // it would also add a second "A" to the results.
    Unlisten(a, "EV");
    SceneObject::DestroyImmediate(&a->GetSceneObject());
    SceneObject::DestroyImmediate(&b->GetSceneObject());
  }
}

TEST_F(EventBusTest, ReactivatedListenerIsCalledAfterTheOthers) {
  Recorder* a = Make("A");
  Listen(a, "EV");
  Listen(Make("B"), "EV");
  Listen(Make("C"), "EV");
  a->GetSceneObject().SetActive(false);
  EXPECT_EQ(Raise("EV"), (Names{"B", "C"}));
  // Deactivation took A's record out of the list and activation adds it again at the end, so A, B,
  // C becomes B, C, A.
  a->GetSceneObject().SetActive(true);
  EXPECT_EQ(Raise("EV"), (Names{"B", "C", "A"}));
}

TEST_F(EventBusTest, DeactivatingAParentSuspendsTheChildsSubscriptions) {
  SceneObject* parent = SceneObject::Create("Parent");
  Recorder* child = SceneObject::Create("Child", &parent->GetTransform())->AddComponent<Recorder>();
  Listen(child, "EV");
  // Only the parent is switched; the child's own active flag is not touched, yet its subscription
  // follows the state of the hierarchy.
  parent->SetActive(false);
  EXPECT_TRUE(Raise("EV").empty());
  parent->SetActive(true);
  EXPECT_EQ(Raise("EV"), (Names{"Child"}));
}

TEST_F(EventBusTest, UnsubscribeWhileSuspendedChangesNothing) {
  Recorder* a = Make("A");
  Listen(a, "EV");
  a->GetSceneObject().SetActive(false);
  // Has no lasting effect, because the listener returns with the next activation. To remove a
  // listener of this kind for good, unsubscribe it while its object is active.
  Unlisten(a, "EV");
  a->GetSceneObject().SetActive(true);
  EXPECT_EQ(Raise("EV"), (Names{"A"}));
}

TEST_F(EventBusTest, DisableReceiveKeepsReceivingWhileInactiveAndEndsOnDestroy) {
  Recorder* a = Make("A");
  Listen(a, "EV", true);
  a->GetSceneObject().SetActive(false);
  EXPECT_EQ(Raise("EV"), (Names{"A"}));
  SceneObject::Destroy(&a->GetSceneObject());
  // Destroy, unlike DestroyImmediate, is given a frame to take effect before the listener is
  // expected to be gone.
  Frames(1);
  EXPECT_TRUE(Raise("EV").empty());
  EXPECT_EQ(Controller("EV"), nullptr);  // the last unsubscribe drops the event's controller
}

TEST_F(EventBusTest, UnsubscribeWithAnotherCallbackStillRemoves) {
  Recorder* a = Make("A");
  Listen(a, "EV");
  // Removal goes by component and event name and does not compare callbacks, which is why Unlisten
  // can pass an empty lambda.
  EventisOrrinExtension::Unsubscribe(a, "EV", [](EventisParams&) {});
  EXPECT_TRUE(Raise("EV").empty());
  EXPECT_TRUE(a->GetSceneObject().GetComponent<Core::EventisHelper>()->IsEmpty());
}

TEST_F(EventBusTest, EventNamesAreCaseSensitive) {
  Listen(Make("Upper"), "ON_LEVEL_START");
  Listen(Make("Lower"), "on_level_start");
  EXPECT_EQ(Raise("ON_LEVEL_START"), (Names{"Upper"}));
  EXPECT_EQ(Raise("on_level_start"), (Names{"Lower"}));
}

TEST_F(EventBusTest, NestedRaiseOfTheSameEventWalksTheSameListAndDefersChangesToTheOuterEnd) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  Recorder* late = Make("Late");
  // depth is 0 in the outer raise and 1 in the nested one. First raise: A0 asks for Late to join
  // and B to leave, the nested raise still walks the old list (A1, B1), then the outer one
  // finishes with B0. Second raise: the list is now A, Late, giving A0, A1, Late from the nested
  // raise and Late from the outer.
  int depth = 0;
  EventisOrrinExtension::Subscribe(a, "EV", [&] {
    calls.push_back("A" + std::to_string(depth));
    if (depth > 0) return;
    ++depth;
    Listen(late, "EV");
    Unlisten(b, "EV");
    // Called directly because Raise would clear the call list and lose the "A0" already recorded.
    EventisOrrinExtension::OnEvent(sender, "EV");
    --depth;
    // The end of the nested delivery must not unlock the event, since the outer one is still
    // walking the list.
    EXPECT_TRUE(Controller("EV")->IsLocked());
  });
  EventisOrrinExtension::Subscribe(b, "EV", [&] { calls.push_back("B" + std::to_string(depth)); });
  EXPECT_EQ(Raise("EV"), (Names{"A0", "A1", "B1", "B0"}));
  EXPECT_FALSE(Controller("EV")->IsLocked());
  EXPECT_EQ(Raise("EV"), (Names{"A0", "A1", "Late", "Late"}));
}

TEST_F(EventBusTest, ChangesRequestedTwiceInOneDeliveryFollowTheLastRequest) {
  Recorder* driver = Make("Driver");
  Recorder* kept = Make("Kept");
  Recorder* dropped = Make("Dropped");
  Recorder* toggled = Make("Toggled");
  Listen(kept, "EV");
  Listen(toggled, "EV");
  bool first = true;
  // The driver subscribes last, so Kept and Toggled have already been called when it makes its
  // changes. It makes them once only, which lets the second raise show the settled list.
  EventisOrrinExtension::Subscribe(driver, "EV", [&] {
    if (!first) return;
    first = false;
    Unlisten(kept, "EV");
    Listen(kept, "EV");
    Listen(dropped, "EV");
    Unlisten(dropped, "EV");
    toggled->GetSceneObject().SetActive(false);
    toggled->GetSceneObject().SetActive(true);
  });
  EXPECT_EQ(Raise("EV"), (Names{"Kept", "Toggled"}));
  // Re-registered records go to the end of the list.
  EXPECT_EQ(Raise("EV"), (Names{"Kept", "Toggled"}));
  // The order was Kept, Toggled, Driver. The first two were taken out and added again behind
  // Driver, which is now first, and Dropped cancelled its own subscribe, so 3 records remain.
  EXPECT_EQ(Controller("EV")->Listeners().size(), 3u);
  EXPECT_EQ(Controller("EV")->Listeners()[0].Listener(), driver);
}

TEST_F(EventBusTest, HeldLockDefersChangesUntilReleased) {
  Recorder* a = Make("A");
  Listen(a, "EV");
  // Find gives null for an event without a controller; the Listen above has created this one, so
  // it can be dereferenced.
  Core::EventController& controller = *EventisManager::Instance()->Manager().Find("EV");
  controller.SetIsLocked(true);
  // No delivery is running here, so it is the held lock alone that puts off both changes.
  Listen(Make("B"), "EV");
  Unlisten(a, "EV");
  EXPECT_EQ(Raise("EV"), (Names{"A"}));
  EXPECT_TRUE(controller.IsLocked());  // the delivery's end does not release a held lock
  // Releasing the lock applies what was waiting: B joins and A leaves before the next raise.
  controller.SetIsLocked(false);
  EXPECT_EQ(Raise("EV"), (Names{"B"}));
}

TEST_F(EventBusTest, DeletedListenersAreNeverCalledAndLeaveTheList) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  Recorder* b2 = b->GetSceneObject().AddComponent<Recorder>();
  Listen(a, "EV");
  Listen(b, "EV", false, "1");
  Listen(b2, "EV", false, "2");
  SceneObject::Destroy(&a->GetSceneObject());
  SceneObject::Destroy(b);  // the component only; its object and its other listener stay
  Frames(1);
  EXPECT_EQ(Raise("EV"), (Names{"B2"}));
  EXPECT_EQ(Controller("EV")->Listeners().size(), 1u);
}

TEST_F(EventBusTest, SubscriptionOfANewHelperOnAnInactiveObjectIsInForceAtOnce) {
  Recorder* a = Make("A", false);
  // The object has never been active, yet the listener receives at once even without the
  // receive-while-inactive flag. Inactivity suspends it only after the object has been activated
  // and then deactivated.
  Listen(a, "EV");
  EXPECT_EQ(Raise("EV"), (Names{"A"}));
  a->GetSceneObject().SetActive(true);
  EXPECT_EQ(Raise("EV"), (Names{"A"}));
  a->GetSceneObject().SetActive(false);
  EXPECT_TRUE(Raise("EV").empty());
}

TEST_F(EventBusTest, ObjectDestroyedWithoutEverBeingActiveLeavesNoSubscription) {
  Recorder* a = Make("A", false);
  Listen(a, "EV");
  SceneObject::Destroy(&a->GetSceneObject());
  Frames(1);
  EXPECT_TRUE(Raise("EV").empty());
  // Destroying an object that was never activated must still unsubscribe it; as it was the only
  // listener, the controller goes too.
  EXPECT_EQ(Controller("EV"), nullptr);
}

TEST_F(EventBusTest, SceneUnloadRemovesItsListenersAndKeptObjectsStay) {
  Recorder* level = nullptr;
  SceneManager::Register("level", [&] { level = Make("Level"); });
  SceneManager::Register("next", [] {});
  SceneManager::LoadScene("level");
  // Relies on LoadScene having run the registered function before it returned, since that is what
  // sets level.
  Listen(level, "EV");
  Recorder* kept = Make("Kept");
  // Kept is made while "level" is loaded and would be removed with it otherwise. The sender
  // survives the load because the fixture's SetUp keeps it in the same way.
  SceneObject::KeepAcrossLoads(kept->GetSceneObject());
  Listen(kept, "EV");
  SceneManager::LoadScene("next");
  Frames(1);
  EXPECT_EQ(Raise("EV"), (Names{"Kept"}));
  EXPECT_EQ(Controller("EV")->Listeners().size(), 1u);
}

TEST_F(EventBusTest, SubscriberComponentRelaysToItsHandlersAndSenderRaisesWithItself) {
  // Created inactive so that the event name and flags are in place before the first activation
  // creates the components.
  SceneObject* o = SceneObject::Create("Relay", nullptr, false);
  auto* subscriber = o->AddComponent<EventisSubscriber>();
  subscriber->eventName = "ON_LVLSTART_PRESSED";
  subscriber->receiveOnDisable = true;
  int relayed = 0;
  subscriber->eventHandlers.Add([&] { ++relayed; });
  auto* idle = o->AddComponent<EventisSubscriber>();
  idle->isActive = false;
  idle->eventName = "ON_LVLSTART_PRESSED";
  // Adds 100 so that a call to the switched-off subscriber would show up as 101 instead of 1.
  idle->eventHandlers.Add([&] { relayed += 100; });
  o->SetActive(true);  // creation happens at the first activation
  // Sending happens with the relay inactive, so the one expected call depends on receiveOnDisable.
  o->SetActive(false);

  auto* button = SceneObject::Create("Button")->AddComponent<EventisSender>();
  Component* seenSender = nullptr;
  EventisOrrinExtension::Subscribe(Make("Probe"), "ON_LVLSTART_PRESSED",
                                   [&](EventisParams& args) { seenSender = args.Sender(); });
  button->Send("ON_LVLSTART_PRESSED");
  EXPECT_EQ(relayed, 1);
  EXPECT_EQ(seenSender, button);
}

// The web build compiles without exceptions.
#if defined(__cpp_exceptions)
TEST_F(EventBusTest, AThrowingHandlerLeavesItsEventUnlocked) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  EventisOrrinExtension::Subscribe(a, "EV", [] { throw std::runtime_error("handler failed"); });
  EXPECT_THROW(Raise("EV"), std::runtime_error);
  // The lock has to be released while the exception unwinds; if it stayed held, every later
  // subscribe and unsubscribe would remain pending.
  EXPECT_FALSE(Controller("EV")->IsLocked());
  // Changes take effect at once again: an unsubscribed listener is no longer called.
  EventisOrrinExtension::Unsubscribe(a, "EV", [] {});
  Listen(b, "EV");
  EXPECT_EQ(Raise("EV"), (Names{"B"}));
  EXPECT_FALSE(Controller("EV")->HasPendingChanges());
}
#endif

}  // namespace
