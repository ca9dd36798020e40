/*
 * Pins down what happens when the handlers of an Event or a CallbackList change while they are
 * being called. Handlers add, remove, clear, throw, nest a call or destroy the caller, and write
 * to a local vector or counter that shows who ran and in what order. A running invocation goes on
 * with the handlers it began with, and the changes show in the next one. The two types part when
 * the caller is destroyed: the Event still calls its remaining handler, the CallbackList stops.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Event.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Other stores the negated value, so one vector tells which method was called: after e(3), -3 came
// through Other and 3 through On.
struct Listener {
  std::vector<int> got;
  void On(int v) { got.push_back(v); }
  void Other(int v) { got.push_back(-v); }
};

TEST(EventTest, MemberHandlersAreRemovedByInstanceAndMethod) {
  Event<int> e;
  Listener a, b;
  e.Add(&a, &Listener::On);
  e.Add(&a, &Listener::Other);
  e.Add(&b, &Listener::On);
  // Removal has to match both the instance and the method: a keeps Other, and b keeps its own On.
  e.Remove(&a, &Listener::On);
  e(3);
  EXPECT_EQ(a.got, (std::vector<int>{-3}));
  EXPECT_EQ(b.got, (std::vector<int>{3}));
  EXPECT_TRUE(e.Contains(&a, &Listener::Other));
  EXPECT_FALSE(e.Contains(&a, &Listener::On));
}

TEST(EventTest, TokensRemoveLambdas) {
  Event<> e;
  int calls = 0;
  EventToken t = e.Add([&calls] { ++calls; });
  e.Add([&calls] { calls += 10; });
  e.Remove(t);
  e.Invoke();
  EXPECT_EQ(calls, 10);
}

TEST(EventTest, InvocationWalksASnapshot) {
  Event<> e;
  std::vector<std::string> order;
  // Declared ahead of the first handler, which captures it by reference and reads it only when
  // called, by which time the second Add has filled it in.
  EventToken second = 0;
  e.Add([&] {
    order.push_back("first");
    e.Remove(second);                          // still called in this invocation
    e.Add([&] { order.push_back("late"); });   // first called by the next one
  });
  second = e.Add([&] { order.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  order.clear();
  e.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
}

// The outer call walks first and second, the nested one first and late. At depth 1 the first
// handler returns early, so late1 is recorded before the outer walk resumes with second0.
TEST(EventTest, NestedInvocationsSeeTheListAsItWasWhenEachBegan) {
  Event<int> e;
  std::vector<std::string> order;
  EventToken second = 0;
  EventToken late = 0;
  e.Add([&](int depth) {
    order.push_back("first" + std::to_string(depth));
    if (depth > 0) return;
    e.Remove(second);
    late = e.Add([&](int d) { order.push_back("late" + std::to_string(d)); });
    EXPECT_EQ(e.Count(), 2u);  // first and late; second is gone from the list already
    e.Invoke(1);               // begins after both changes: first and late, not second
  });
  second = e.Add([&](int d) { order.push_back("second" + std::to_string(d)); });
  e.Invoke(0);
  EXPECT_EQ(order, (std::vector<std::string>{"first0", "first1", "late1", "second0"}));
  order.clear();
  e.Remove(late);
  // A depth above 0 makes the first handler return before it adds late again, which leaves first2
  // alone.
  e.Invoke(2);
  EXPECT_EQ(order, (std::vector<std::string>{"first2"}));
}

TEST(EventTest, MemberHandlersRemovedDuringAnInvocationLeaveTheListOnceItEnds) {
  Event<int> e;
  Listener a;
  e.Add([&](int) { e.RemoveAll(&a); });
  e.Add(&a, &Listener::On);
  e.Invoke(1);  // still called: removed after this invocation began
  EXPECT_FALSE(e.Contains(&a, &Listener::On));
  e.Invoke(2);
  EXPECT_EQ(a.got, (std::vector<int>{1}));
  EXPECT_EQ(e.Count(), 1u);
}

// The handlers being walked must outlive the Event: the first one frees it, and the second is
// still called afterwards.
TEST(EventTest, AHandlerMayDestroyTheEventThatCallsIt) {
  auto e = std::make_unique<Event<>>();
  int calls = 0;
  e->Add([&] { e.reset(); });
  e->Add([&] { ++calls; });
  e->Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(e, nullptr);
}

class EventOwnerTest : public salvo_test::EngineTest {};

struct Receiver : Component {
  int calls = 0;
  void On() { ++calls; }
};

TEST_F(EventOwnerTest, HandlersOfDeletedComponentsAreSkipped) {
  Event<> e;
  SceneObject* o = SceneObject::Create("r");
  Receiver* r = o->AddComponent<Receiver>();
  e.Add(r, &Receiver::On);
  e.Invoke();
  EXPECT_EQ(r->calls, 1);
  SceneObject::Destroy(o);
  Frames(1);
  e.Invoke();  // must not touch the deleted component
  // The dead component's handler is skipped but keeps its entry, so the count stays at 1. The
  // pointer r dangles by now and must not be read.
  EXPECT_EQ(e.Count(), 1u);
}

TEST(CallbackListTest, InvokesInOrder) {
  CallbackList<int> list;
  std::vector<int> got;
  list.Add([&](int v) { got.push_back(v); });
  list.Add([&](int v) { got.push_back(v * 2); });
  list.Invoke(4);
  EXPECT_EQ(got, (std::vector<int>{4, 8}));
}

TEST(CallbackListTest, ChangesMadeWhileInvokingApplyToTheNextInvocation) {
  CallbackList<> list;
  std::vector<std::string> got;
  list.Add([&] {
    got.push_back("clear");
    // Clear comes before Add, so the addition survives it: one callback is left for the next
    // invocation.
    list.Clear();
    list.Add([&] { got.push_back("added"); });
  });
  list.Add([&] { got.push_back("second"); });
  list.Invoke();
  EXPECT_EQ(got, (std::vector<std::string>{"clear", "second"}));
  EXPECT_EQ(list.Count(), 1u);
  got.clear();
  list.Invoke();
  EXPECT_EQ(got, (std::vector<std::string>{"added"}));
}

// The web build compiles without exceptions.
#if defined(__cpp_exceptions)
TEST(CallbackListTest, AThrowingCallbackLeavesTheListReady) {
  CallbackList<> list;
  int calls = 0;
  list.Add([&] {
    ++calls;
    if (calls > 1) return;
    list.Add([&] { calls += 10; });
    throw std::runtime_error("reaction failed");
  });
  EXPECT_THROW(list.Invoke(), std::runtime_error);
  // The addition made before the throw is applied, and an addition now goes in at once.
  list.Add([&] { calls += 100; });
  EXPECT_EQ(list.Count(), 3u);
  // The first callback makes calls 2 and returns early, the one added before the throw makes it
  // 12, and the last makes it 112.
  list.Invoke();
  EXPECT_EQ(calls, 112);
}
#endif

TEST(CallbackListTest, AnInvocationNestedAfterAClearCallsNothing) {
  CallbackList<> list;
  std::vector<std::string> got;
  bool nested = false;
  list.Add([&] {
    got.push_back("outer");
    if (nested) return;
    // Set before the nested call, so that a callback wrongly reached again would record a second
    // "outer" and return instead of recursing without end.
    nested = true;
    list.Clear();
    list.Invoke();
  });
  list.Add([&] { got.push_back("second"); });
  list.Invoke();
  EXPECT_EQ(got, (std::vector<std::string>{"outer", "second"}));
  EXPECT_TRUE(list.Empty());
}

// Invoke(1) enters the first callback, which calls Invoke(2). There the first callback returns
// early and the second records 2 and deletes the list. Back in the outer first callback, the
// captured tag is still readable and gives its length, 10. The outer walk then stops, since going
// on would record a 1.
TEST(CallbackListTest, ACallbackMayDestroyItsOwnList) {
  // The callbacks capture state that must stay alive until they return; an address
  // sanitizer build reports any read of the freed list.
  auto* list = new CallbackList<int>();
  std::vector<int> got;
  std::string tag = "kept alive";
  bool nested = false;
  list->Add([&, tag](int v) {
    if (nested) return;
    nested = true;
    list->Invoke(v + 1);  // the nested call's second callback destroys the list under both
    got.push_back(static_cast<int>(tag.size()));
  });
  list->Add([&](int v) {
    got.push_back(v);
    delete list;
    list = nullptr;
  });
  list->Invoke(1);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(got, (std::vector<int>{2, 10}));
}

}  // namespace
