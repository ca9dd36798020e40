/*
 * Covers looking up components and objects, the order of siblings, loading scenes, and the random
 * and log helpers. The scene tests build small hierarchies in the active scene and compare what
 * the queries return before and after a change. Objects destroyed the ordinary way, or unloaded
 * with their scene, need a frame before they are gone, so Frames(1) stands wherever a check or the
 * next case depends on that.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Marker : Component {
  int value = 0;
};
// Derived from Marker so that a query for the base type has to find it too.
struct Special : Marker {};

class SceneTest : public salvo_test::EngineTest {};

TEST_F(SceneTest, FindingComponentsFollowsHierarchyOrderAndSkipsInactive) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* a1 = SceneObject::Create("a1", &a->GetTransform());
  SceneObject* b = SceneObject::Create("b");
  a->AddComponent<Marker>()->value = 1;
  a1->AddComponent<Special>()->value = 2;
  b->AddComponent<Marker>()->value = 3;
  std::vector<int> values;
  for (Marker* m : FindComponents<Marker>()) values.push_back(m->value);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
  a1->SetActive(false);
  EXPECT_EQ(FindComponents<Marker>().size(), 2u);
  EXPECT_EQ(FindComponents<Marker>(true).size(), 3u);
  // The search leaves out the inactive a1 unless the argument asks for inactive objects as well.
  EXPECT_EQ(a->GetComponentInChildren<Special>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Special>(true), nullptr);
  // The search upward starts at the object itself: it finds the Special on a1 with value 2, not
  // the Marker on its parent with value 1.
  EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->value, 2);
  EXPECT_EQ(a->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(FindComponent<Special>(), nullptr);
}

// GetComponent keeps its last answers per object: adding and removing components must
// change them, more types than it keeps must all stay right, and an interface reached
// through a cross-cast must keep its own address.
TEST_F(SceneTest, GetComponentAnswersFollowAddedAndRemovedComponents) {
  // Not a Component, so it can be reached only by a cast across from the object's component. The
  // virtual destructor makes the type polymorphic, which such a cast needs.
  struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
  };
  struct TaggedMarker : Marker, Tagged {};
  struct A : Component {};
  struct B : Component {};
  struct C : Component {};
  struct D : Component {};
  SceneObject* o = SceneObject::Create("o");
  EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
  auto* special = o->AddComponent<Special>();
  EXPECT_EQ(o->GetComponent<Marker>(), special);
  auto* tagged = o->AddComponent<TaggedMarker>();
  // With two matching components the one added first wins, so adding tagged must not change this
  // answer.
  EXPECT_EQ(o->GetComponent<Marker>(), special);
  EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(tagged));
  EXPECT_EQ(o->GetComponent<Tagged>()->tag, 7);
  auto* a = o->AddComponent<A>();
  auto* d = o->AddComponent<D>();
  // The second round asks again after the other types have had their turn, which catches an answer
  // lost or mixed up on replacement. B and C check that a null answer holds up as well.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(o->GetComponent<A>(), a);
    EXPECT_EQ(o->GetComponent<B>(), nullptr);
    EXPECT_EQ(o->GetComponent<C>(), nullptr);
    EXPECT_EQ(o->GetComponent<D>(), d);
    EXPECT_EQ(o->GetComponent<Special>(), special);
    EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(tagged));
  }
  SceneObject::DestroyImmediate(special);
  EXPECT_EQ(o->GetComponent<Special>(), nullptr);
  // With special gone at once, without a frame, the answer moves on to the next match instead of
  // keeping a dangling pointer.
  EXPECT_EQ(o->GetComponent<Marker>(), tagged);
  // B was answered with null above, and that remembered answer must give way to the new component.
  auto* b = o->AddComponent<B>();
  EXPECT_EQ(o->GetComponent<B>(), b);
}

// The target is the index after the move: taking a out of abcd leaves bcd, and putting it back at
// 2 gives bcad. An index past the end means the last place, so 99 ends up as 3.
TEST_F(SceneTest, SiblingIndexMovesOneChildOrRootAndKeepsTheOthersInOrder) {
  struct Case {
    std::size_t from;
    std::size_t to;
    std::string order;
  };
  const Case cases[] = {
      {0, 0, "abcd"}, {0, 2, "bcad"}, {3, 1, "adbc"}, {1, 3, "acdb"}, {2, 0, "cabd"}, {1, 99, "acdb"},
  };
  for (bool underParent : {true, false}) {
    for (const Case& c : cases) {
      SceneObject* parent = underParent ? SceneObject::Create("parent") : nullptr;
      Transform* at = parent ? &parent->GetTransform() : nullptr;
      std::vector<SceneObject*> made;
      for (const char* name : {"a", "b", "c", "d"}) made.push_back(SceneObject::Create(name, at));
      SceneObject* moved = made[c.from];
      moved->SetSiblingIndex(c.to);
      std::string order;
      for (std::size_t i = 0; i < 4; ++i) {
        order += underParent ? parent->Child(i)->Name() : SceneManager::ActiveScene().Root(i)->Name();
      }
      EXPECT_EQ(order, c.order) << "moving " << c.from << " to " << c.to << (underParent ? " below a parent" : " at the root");
      EXPECT_EQ(moved->SiblingIndex(), std::min<std::size_t>(c.to, 3));
      for (SceneObject* object : made) SceneObject::Destroy(object);
      if (parent) SceneObject::Destroy(parent);
      // Carries out the destruction before the next case. Leftover roots would shift the indices
      // that the root cases read from the active scene.
      Frames(1);
    }
  }
}

TEST_F(SceneTest, LoadingReplacesTheActiveSceneAndKeepsPersistentObjects) {
  std::vector<std::string> loaded;
  SceneManager::SceneLoaded().Add([&](Scene& s) { loaded.push_back(s.Name()); });
  SceneManager::Register("one", [] {
    SceneObject::Create("level1");
    SceneObject::Create("keeper");
  });
  SceneManager::Register("two", [] { SceneObject::Create("level2"); });
  ASSERT_TRUE(SceneManager::LoadScene("one"));
  SceneObject::KeepAcrossLoads(*FindObject("keeper"));
  // Taken while the first scene is still loaded. The lookup by name fails right after the second
  // load, but the object itself is checked as gone only after a frame.
  Ref<SceneObject> level1(FindObject("level1"));
  ASSERT_TRUE(SceneManager::LoadScene("two"));
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "two");
  EXPECT_EQ(FindObject("level1"), nullptr);  // unloaded scenes are not searched
  Frames(1);
  EXPECT_FALSE(level1);
  EXPECT_NE(FindObject("keeper"), nullptr);
  EXPECT_NE(FindObject("level2"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"one", "two"}));
  // The kept object is still findable but is not among the new scene's roots, so level2 is the
  // only one.
  ASSERT_EQ(SceneManager::ActiveScene().RootCount(), 1u);
  EXPECT_EQ(SceneManager::ActiveScene().Root(0)->Name(), "level2");
}

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrame) {
  SceneManager::Register("next", [] { SceneObject::Create("n"); });
  auto op = SceneManager::LoadSceneAsync("next");
  ASSERT_TRUE(op);
  bool done = false;
  // Adding the listener after the call is early enough, because the load does not complete before
  // a later frame.
  op->completed.Add([&] { done = true; });
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(FindObject("n"), nullptr);
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(done);
  EXPECT_NE(FindObject("n"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithALogLine) {
  EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("nowhere"), nullptr);
  // One error line for each refused load, the direct and the asynchronous one.
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
}

TEST(RandomTest, RangesAndDeterminism) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) first.push_back(Random::Range(0, 4));
  Random::Seed(42);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(0, 4), first[i]);
  // Shows that the top value, 3, can be drawn. The seed is fixed, so the outcome does not vary
  // from run to run.
  bool sawMax = false;
  for (int v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 4);  // integer ranges exclude the maximum
    sawMax = sawMax || v == 3;
  }
  EXPECT_TRUE(sawMax);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);  // float ranges include both ends
  }
}

TEST(RandomTest, SaveAndRestoreReplayTheSequence) {
  Random::Seed(7);
  Random::State s = Random::Save();
  // The wide range makes it unlikely that two different states would give the same number by
  // accident.
  int a = Random::Range(0, 1000000);
  Random::Restore(s);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(LogTest, CaptureRecordsLevelsAndContext) {
  LogCapture capture;
  Log::Warning("careful");
  Log::Error("broken");
  EXPECT_EQ(capture.Count(LogLevel::Warning, "careful"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error, "broken"), 1);
  // The level has to match as well as the text: this message was logged as a warning.
  EXPECT_EQ(capture.Count(LogLevel::Error, "careful"), 0);
  // Part of a message is enough for a match.
  EXPECT_TRUE(capture.Contains("brok"));
}

}  // namespace
