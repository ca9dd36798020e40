/*
 * Checks when the engine calls component hooks and in which order, across activation, enabling,
 * destruction, batches and resting. Recorder components append their hooks to one shared journal,
 * and a test compares it with the expected sequence after changing the scene and running frames.
 * Creating and enabling happen at once on an active object, while the first-frame hook and updates
 * wait for the frame loop. The fixture empties the journal before each test, and many tests clear
 * it again midway to look at one step alone.
 */
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Shared by the Recorders of a test, so entries from different objects keep their relative order.
// It outlives a single test and has to be cleared between them.
std::vector<std::string> journal;

// Records every hook it receives as "<object>.<hook>".
class Recorder : public Component {
 public:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void BeforeFirstFrame() override { Note("first"); }
  void OnUpdate() override {
    if (recordUpdates) Note("update");
  }
  void OnLateUpdate() override {
    if (recordUpdates) Note("late");
  }
  void OnFixedStep() override {
    if (recordUpdates) Note("fixed");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Off by default, so that running frames adds no per-frame entries to tests about the other
  // hooks. Those are noted regardless of this flag.
  bool recordUpdates = false;

 private:
  void Note(const char* hook) { journal.push_back(GetSceneObject().Name() + "." + hook); }
};

class LifecycleTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    // The override hides the base fixture's setup, so it has to call it; the engine is set up
    // before the journal is emptied.
    EngineTest::SetUp();
    journal.clear();
  }
};

using Journal = std::vector<std::string>;

// AddComponent has already run both hooks when it returns. The first-frame hook then comes in the
// same frame as the first update, just ahead of it.
TEST_F(LifecycleTest, AddingToActiveObjectCreatesAndEnablesAtOnceAndStartsNextFrame) {
  SceneObject* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>();
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable"}));
  r->recordUpdates = true;
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.first", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, FixedStepsRunAtFiftyHertzAfterStart) {
  SceneObject* o = SceneObject::Create("a");
  o->AddComponent<Recorder>()->recordUpdates = true;
  Frames(1);  // starts; 1/60 s is less than one fixed step
  journal.clear();
  FrameLoop::UseSimulatedClock(0.05);  // 2.5 fixed steps per frame
  // Counting the 1/60 s already run, the first of these frames reaches about 0.067 s, past three
  // steps, and the second about 0.117 s, past two more. The total lies well between five and six
  // steps, so rounding cannot change the count.
  Frames(2);
  int fixed = 0;
  for (auto& j : journal) fixed += j == "a.fixed" ? 1 : 0;
  // 1/60 + 0.1 s of game time covers five 0.02 s steps.
  EXPECT_EQ(fixed, 5);
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
  SceneObject* o = SceneObject::Create("a", nullptr, false);
  o->AddComponent<Recorder>();
  EXPECT_TRUE(journal.empty());
  o->SetActive(true);
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable"}));
  // Creation happens once in a component's life: going off and on again adds only a disable and an
  // enable.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.disable", "a.enable"}));
}

TEST_F(LifecycleTest, ActivationVisitsParentFirstAndDepthFirst) {
  SceneObject* root = SceneObject::Create("root", nullptr, false);
  SceneObject* a = SceneObject::Create("a", &root->GetTransform());
  SceneObject* a1 = SceneObject::Create("a1", &a->GetTransform());
  SceneObject* b = SceneObject::Create("b", &root->GetTransform());
  for (SceneObject* o : {root, a, a1, b}) o->AddComponent<Recorder>();
  root->SetActive(true);
  // Each object gets both its hooks before the next one gets its first, so a child's OnCreate can
  // count on an enabled parent.
  EXPECT_EQ(journal, (Journal{"root.create", "root.enable", "a.create", "a.enable", "a1.create", "a1.enable",
                              "b.create", "b.enable"}));
  journal.clear();
  a->SetActive(false);
  EXPECT_EQ(journal, (Journal{"a.disable", "a1.disable"}));
  EXPECT_FALSE(a1->ActiveInHierarchy());
  // Only a was switched off. The child keeps its own flag and is inactive through its parent.
  EXPECT_TRUE(a1->ActiveSelf());
}

// Activating the object creates even a disabled component. Enabling it later brings the enable
// hook at once, and the first-frame hook and updates with the next frame.
TEST_F(LifecycleTest, DisabledComponentGetsCreateButNotEnableOrUpdates) {
  SceneObject* o = SceneObject::Create("a", nullptr, false);
  auto* r = o->AddComponent<Recorder>();
  r->SetEnabled(false);
  r->recordUpdates = true;
  o->SetActive(true);
  Frames(2);
  EXPECT_EQ(journal, (Journal{"a.create"}));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.first", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
  SceneObject* o = SceneObject::Create("a");
  SceneObject* child = SceneObject::Create("c", &o->GetTransform());
  o->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  Ref<SceneObject> ref(o);
  Ref<Recorder> childRef(child->GetComponent<Recorder>());
  journal.clear();
  SceneObject::Destroy(o);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(FindObject("a"), o);  // still findable this frame
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  // The whole subtree is disabled before any part of it is destroyed, parents first in both
  // passes, so a disable hook can still reach the other objects.
  EXPECT_EQ(journal, (Journal{"a.disable", "c.disable", "a.destroy", "c.destroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  SceneObject* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  // Given a component instead of an object, Destroy removes that component alone, again at the end
  // of the frame.
  SceneObject::Destroy(r);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(FindObject("a"), o);
}

// The object was never activated, so OnCreate never ran, and the disable and destroy hooks are
// left out along with it.
TEST_F(LifecycleTest, NeverCreatedComponentGetsNoDestroyHook) {
  SceneObject* o = SceneObject::Create("a", nullptr, false);
  o->AddComponent<Recorder>();
  SceneObject::Destroy(o);
  Frames(1);
  EXPECT_TRUE(journal.empty());
}

// Without the batch, AddComponent on an active object would run OnCreate before value is assigned,
// and seen would be 0. The batch holds the hook back until its scope closes, so it reads 7; a seen
// of -1 would mean it never ran.
TEST_F(LifecycleTest, BatchWiresBeforeHooksRun) {
  struct Reader : Component {
    int seen = -1;
    int value = 0;
    void OnCreate() override { seen = value; }
  };
  Reader* r = nullptr;
  {
    LifecycleBatch batch;
    SceneObject* o = SceneObject::Create("a");
    r = o->AddComponent<Reader>();
    r->value = 7;
  }
  EXPECT_EQ(r->seen, 7);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void OnUpdate() override {
      if (done) return;
      // Without this flag the second frame would add another Recorder and put more entries in the
      // journal.
      done = true;
      GetSceneObject().AddComponent<Recorder>()->recordUpdates = true;
    }
  };
  SceneObject* o = SceneObject::Create("a");
  o->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable"}));
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.first", "a.update", "a.late"}));
}

// The frame loop keeps its per-hook lists between frames and drops components whose hooks
// are empty; moving, deactivating and activating objects must still give hierarchy order.
TEST_F(LifecycleTest, UpdatesFollowTheHierarchyAsItChangesBetweenFrames) {
  struct Quiet : Component {};
  SceneObject* objects[3];
  for (int i = 0; i < 3; ++i) {
    objects[i] = SceneObject::Create(std::string(1, static_cast<char>('a' + i)));
    objects[i]->AddComponent<Quiet>();
    objects[i]->AddComponent<Recorder>()->recordUpdates = true;
  }
  // Switched off before its first frame: it waits, listed for nothing but its start.
  auto* waiting = objects[1]->AddComponent<Recorder>();
  waiting->recordUpdates = true;
  waiting->SetEnabled(false);
  // Runs one frame and returns only its update entries, so the first-frame and late-update entries
  // do not get in the way of the order.
  auto updates = [] {
    journal.clear();
    Frames(1);
    Journal seen;
    for (const std::string& entry : journal) {
      if (entry.ends_with(".update")) seen.push_back(entry);
    }
    return seen;
  };
  // A warm-up frame whose result is dropped: the components start here, and the checks below work
  // on lists kept from an earlier frame.
  updates();
  EXPECT_EQ(updates(), (Journal{"a.update", "b.update", "c.update"}));
  // Once a is a child of c it is visited after c, and b becomes the first root.
  objects[0]->GetTransform().SetParent(&objects[2]->GetTransform());
  EXPECT_EQ(updates(), (Journal{"b.update", "c.update", "a.update"}));
  objects[1]->SetActive(false);
  EXPECT_EQ(updates(), (Journal{"c.update", "a.update"}));
  objects[1]->SetActive(true);
  EXPECT_EQ(updates(), (Journal{"b.update", "c.update", "a.update"}));
  objects[2]->AddComponent<Recorder>()->recordUpdates = true;
  EXPECT_EQ(updates(), (Journal{"b.update", "c.update", "c.update", "a.update"}));
  waiting->SetEnabled(true);
  EXPECT_EQ(updates(), (Journal{"b.update", "b.update", "c.update", "c.update", "a.update"}));
}

// Activation changes made by an update take effect from the next frame, whether the object
// was in the frame's lists before (b, deactivated earlier) or never was (c, made inactive),
// and an object switched off and on again within the frame still runs in it (d).
TEST_F(LifecycleTest, ActivationDuringAFrameCountsFromTheNextFrame) {
  // Sits on the first root, so its update runs before those of b, c and d in the same pass. The
  // lists are emptied after use, which makes the switch happen in one frame only.
  struct Switcher : Component {
    std::vector<SceneObject*> on, offAndOn;
    void OnUpdate() override {
      for (SceneObject* o : on) o->SetActive(true);
      for (SceneObject* o : offAndOn) {
        o->SetActive(false);
        o->SetActive(true);
      }
      on.clear();
      offAndOn.clear();
    }
  };
  auto* switcher = SceneObject::Create("a")->AddComponent<Switcher>();
  SceneObject* b = SceneObject::Create("b");
  b->AddComponent<Recorder>()->recordUpdates = true;
  SceneObject* c = SceneObject::Create("c", nullptr, false);
  c->AddComponent<Recorder>()->recordUpdates = true;
  SceneObject* d = SceneObject::Create("d");
  d->AddComponent<Recorder>()->recordUpdates = true;
  Frames(2);
  b->SetActive(false);
  Frames(1);
  auto updates = [] {
    journal.clear();
    Frames(1);
    Journal seen;
    for (const std::string& entry : journal) {
      if (entry.ends_with(".update")) seen.push_back(entry);
    }
    return seen;
  };
  switcher->on = {b, c};
  switcher->offAndOn = {d};
  // Both b and c are active before the pass would reach them, yet they are not called until the
  // next frame. Only d, already listed, runs.
  EXPECT_EQ(updates(), (Journal{"d.update"}));
  EXPECT_EQ(updates(), (Journal{"b.update", "c.update", "d.update"}));
}

// A resting component is left out of the update pass; woken during a frame, it is called
// again from the next one, at its place in the hierarchy.
TEST_F(LifecycleTest, RestingUpdatesSkipTheComponentUntilWoken) {
  // Rests again after each update, so one wake gives exactly one more call.
  struct Sleeper : Recorder {
    void OnUpdate() override {
      Recorder::OnUpdate();
      RestUpdates();
    }
    void Wake() { WakeUpdates(); }
  };
  struct Waker : Component {
    Sleeper* target = nullptr;
    void OnUpdate() override {
      if (target) target->Wake();
      // Cleared so that the target is woken once and not again in later frames.
      target = nullptr;
    }
  };
  auto* waker = SceneObject::Create("a")->AddComponent<Waker>();
  SceneObject* b = SceneObject::Create("b");
  auto* sleeper = b->AddComponent<Sleeper>();
  sleeper->recordUpdates = true;
  SceneObject::Create("c")->AddComponent<Recorder>()->recordUpdates = true;
  auto updates = [](int frames) {
    journal.clear();
    Frames(frames);
    Journal seen;
    for (const std::string& entry : journal) {
      if (entry.ends_with(".update")) seen.push_back(entry);
    }
    return seen;
  };
  EXPECT_EQ(updates(1), (Journal{"b.update", "c.update"}));
  EXPECT_TRUE(sleeper->UpdatesResting());
  EXPECT_EQ(updates(3), (Journal{"c.update", "c.update", "c.update"}));
  waker->target = sleeper;
  // The waker's object comes before b, so b is woken before its place in the pass and still has to
  // wait for the next frame.
  EXPECT_EQ(updates(1), (Journal{"c.update"}));
  EXPECT_EQ(updates(1), (Journal{"b.update", "c.update"}));
  // Woken while it is inactive, it waits for its object.
  sleeper->Wake();
  b->SetActive(false);
  // The wake is not used up by a frame spent inactive: b updates as soon as its object is active
  // again.
  EXPECT_EQ(updates(1), (Journal{"c.update"}));
  b->SetActive(true);
  EXPECT_EQ(updates(1), (Journal{"b.update", "c.update"}));
}

}  // namespace

namespace {

TEST_F(LifecycleTest, ActivationInsideABatchRunsHooksWhenItCloses) {
  SceneObject* o = SceneObject::Create("a", nullptr, false);
  o->AddComponent<Recorder>();
  // Switching on and off once gets OnCreate out of the way, so the batch below has only the enable
  // hook to hold back.
  o->SetActive(true);
  o->SetActive(false);
  journal.clear();
  {
    LifecycleBatch batch;
    o->SetActive(true);
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ(journal, (Journal{"a.enable"}));
  {
    LifecycleBatch batch;
    o->SetActive(false);  // disabling does not wait
    EXPECT_EQ(journal, (Journal{"a.enable", "a.disable"}));
  }
}

}  // namespace
