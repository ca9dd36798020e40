#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Event.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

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

}  // namespace
