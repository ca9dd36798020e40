#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::unique_ptr<Clock>& TheClock() {
  static std::unique_ptr<Clock> clock = std::make_unique<SimulatedClock>(1.0 / 60.0);
  return clock;
}

// The frame's snapshot, one list per pass, each in hierarchy order: the components not
// started yet, and those whose fixed step, update or late update may do something. Every
// entry carries its component's place in the walk, so that lists can be merged in order.
// The lists are built from the active objects of the loaded scenes only when objects or
// components were added, removed or moved since the last frame, or an object not listed then
// was activated (SceneObject::StructureChangeCount); deactivating a listed object and
// activating it again keeps them. A pass visits only the components whose objects were
// active where the frame's visits began (SceneObject::WasActiveAtFrameStart): an object
// activated during a frame first runs in the next one, as if the lists were taken anew each
// frame. Each pass drops the entries it finds idle for good (started, hook found empty,
// component gone), keeping the order of the rest. The lists keep their capacity.
//
// A component that has never started and is not enabled (a renderer switched off from the
// start) is only in the start list, marked dormant: its hooks cannot run before it starts.
// If it starts, it joins the other lists at its place, before the frame's updates.
//
// A component resting its updates (Component::RestUpdates) leaves the update list at the
// next update pass; woken, it goes back to its place at the next frame's start (or with the
// next build).
struct Entry {
  ObjectId id;
  std::uint32_t place = 0;
  bool dormant = false;
};

struct FrameLists {
  std::vector<Entry> start;
  std::vector<Entry> fixedStep;
  std::vector<Entry> update;
  std::vector<Entry> lateUpdate;
  std::uint32_t places = 0;
  std::uint64_t builds = 0;
  std::uint64_t structureChanges = 0;
  bool built = false;
  // The start pass has seen every entry since the lists were built, and no component that
  // never started has been enabled since UnstartedEnableCount() read this: nothing can start.
  bool startsSeen = false;
  std::uint64_t unstartedEnables = 0;
};

FrameLists& Lists() {
  static FrameLists lists;
  return lists;
}

void Place(std::vector<Entry>& list, const Entry& entry) {
  auto at = std::lower_bound(list.begin(), list.end(), entry.place,
                             [](const Entry& e, std::uint32_t place) { return e.place < place; });
  list.insert(at, entry);
}

bool JoinsUpdates(const Component& c) {
  return ComponentLifecycle::MayUpdate(c) && !ComponentLifecycle::IsResting(c) && !ComponentLifecycle::InUpdateList(c);
}

// A component started from dormant joins the hook lists at its place.
void PlaceInHookLists(FrameLists& lists, Component& c, const Entry& entry) {
  if (ComponentLifecycle::MayFixedStep(c)) Place(lists.fixedStep, entry);
  if (JoinsUpdates(c)) {
    Place(lists.update, entry);
    ComponentLifecycle::SetInUpdateList(c, true);
  }
  if (ComponentLifecycle::MayLateUpdate(c)) Place(lists.lateUpdate, entry);
}

// Woken components of the current build go back to their places in the update list; one
// not started yet gets there when it starts, one of an older build with the next build.
void PlaceWoken(FrameLists& lists) {
  std::vector<ObjectId>& woken = ComponentLifecycle::WokenUpdates();
  for (ObjectId id : woken) {
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id));
    if (!c || !ComponentLifecycle::IsStarted(*c) || ComponentLifecycle::ListBuild(*c) != lists.builds) continue;
    if (!JoinsUpdates(*c)) continue;
    Place(lists.update, Entry{id, ComponentLifecycle::ListPlace(*c), false});
    ComponentLifecycle::SetInUpdateList(*c, true);
  }
  woken.clear();
}

// Depth first in hierarchy order; an inactive object's subtree is inactive too and adds nothing.
void AddToLists(FrameLists& lists, const SceneObject& o) {
  if (!o.ActiveInHierarchy()) return;
  o.NoteListed();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component& c = *o.ComponentAt(i);
    Entry entry{c.Id(), lists.places++, false};
    ComponentLifecycle::NoteListPlace(c, entry.place, lists.builds);
    ComponentLifecycle::SetInUpdateList(c, false);
    if (!ComponentLifecycle::IsStarted(c)) {
      entry.dormant = !c.IsActiveAndEnabled();
      lists.start.push_back(entry);
      if (entry.dormant) continue;
    }
    if (ComponentLifecycle::MayFixedStep(c)) lists.fixedStep.push_back(entry);
    if (JoinsUpdates(c)) {
      lists.update.push_back(entry);
      ComponentLifecycle::SetInUpdateList(c, true);
    }
    if (ComponentLifecycle::MayLateUpdate(c)) lists.lateUpdate.push_back(entry);
  }
  for (std::size_t i = 0; i < o.ChildCount(); ++i) AddToLists(lists, *o.Child(i));
}

void TakeSnapshot() {
  SceneObject::MarkFrameStart();
  FrameLists& lists = Lists();
  if (lists.built && lists.structureChanges == SceneObject::StructureChangeCount()) {
    PlaceWoken(lists);
    return;
  }
  ComponentLifecycle::WokenUpdates().clear();
  ++lists.builds;
  lists.start.clear();
  lists.fixedStep.clear();
  lists.update.clear();
  lists.lateUpdate.clear();
  lists.places = 0;
  SceneObject::BeginListing();
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) AddToLists(lists, *scene->Root(i));
  }
  lists.structureChanges = SceneObject::StructureChangeCount();
  lists.built = true;
  lists.startsSeen = false;
}

// Enabled on an object that was active where the frame's visits began, and not being destroyed.
bool IsLive(const Component& c) {
  const SceneObject& o = c.GetSceneObject();
  return c.IsActiveAndEnabled() && !c.IsDestroyPending() && !o.IsDestroyPending() && o.WasActiveAtFrameStart();
}

// Calls `hook` on every component of the list that is still live and not being destroyed.
// Entries whose component is gone, or for which `idle` holds (the hook would do nothing,
// now and in every later frame), are dropped from the list instead, keeping the order of
// the rest; `idle` is asked before the hook, which may delete the component. The list is
// walked by index: a hook may change the hierarchy, never this list.
template <class Hook, class Idle>
void ForEachLive(std::vector<Entry>& list, Hook&& hook, Idle&& idle) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(list[i].id));
    if (!c || idle(*c)) continue;
    list[kept++] = list[i];
    if (IsLive(*c)) hook(*c);
  }
  list.resize(kept);
}

// BeforeFirstFrame for the listed components that need it; a dormant one that starts joins
// the hook lists. Started entries leave the start list. An enabling during the pass is seen
// by the next frame's pass, as a walk of the whole list would.
void StartComponents(FrameLists& lists) {
  const std::uint64_t enables = ComponentLifecycle::UnstartedEnableCount();
  if (lists.startsSeen && lists.unstartedEnables == enables) return;
  lists.startsSeen = true;
  lists.unstartedEnables = enables;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < lists.start.size(); ++i) {
    Entry entry = lists.start[i];
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(entry.id));
    if (!c || ComponentLifecycle::IsStarted(*c)) continue;
    lists.start[kept++] = entry;
    if (!ComponentLifecycle::NeedsStart(*c)) continue;
    // Enabled by an activation during this frame: it starts in the next one.
    if (!c->GetSceneObject().WasActiveAtFrameStart()) lists.startsSeen = false;
    if (!IsLive(*c)) continue;
    ComponentLifecycle::Start(*c);
    // BeforeFirstFrame may have deleted it at once; a gone component needs no hooks.
    c = static_cast<Component*>(ObjectRegistry::Resolve(entry.id));
    if (c && entry.dormant) PlaceInHookLists(lists, *c, entry);
  }
  lists.start.resize(kept);
}

void AdvanceTime(double frameSeconds) {
  TimeState& t = TimeState::Get();
  double real = frameSeconds < 0.0 ? 0.0 : frameSeconds;
  if (real > t.maximumDeltaTime) real = t.maximumDeltaTime;
  ++t.frameCount;
  t.realDeltaTime = static_cast<float>(real);
  t.realTime += real;
  t.deltaTime = static_cast<float>(real * t.timeScale);
  t.gameTime += real * t.timeScale;
}

void RunFixedSteps() {
  TimeState& t = TimeState::Get();
  t.fixedAccumulator += t.deltaTime;
  t.inFixedStep = true;
  // The slack keeps float sums of frame times from dropping a step that is due.
  while (t.fixedAccumulator + 1e-6 >= t.fixedDeltaTime) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    ForEachLive(
        Lists().fixedStep, [](Component& c) {
          if (ComponentLifecycle::IsStarted(c)) ComponentLifecycle::FixedStep(c);
        },
        [](const Component& c) { return !ComponentLifecycle::MayFixedStep(c); });
  }
  t.inFixedStep = false;
}

struct QuitState {
  bool requested = false;
};

QuitState& QuitFlags() {
  static QuitState q;
  return q;
}

}  // namespace

void FrameLoop::UseSimulatedClock(double frameSeconds) { TheClock() = std::make_unique<SimulatedClock>(frameSeconds); }

void FrameLoop::UseRealClock() { TheClock() = std::make_unique<RealClock>(); }

Clock& FrameLoop::CurrentClock() { return *TheClock(); }

void FrameLoop::Step() {
  AdvanceTime(TheClock()->NextFrameSeconds());
  SceneManager::CompletePendingLoads();
  InputPhase().Invoke();
  TakeSnapshot();
  RunFixedSteps();
  StartComponents(Lists());
  ForEachLive(
      Lists().update, [](Component& c) {
        if (ComponentLifecycle::IsStarted(c)) ComponentLifecycle::Update(c);
      },
      [](Component& c) {
        if (ComponentLifecycle::MayUpdate(c) && !ComponentLifecycle::IsResting(c)) return false;
        ComponentLifecycle::SetInUpdateList(c, false);
        return true;
      });
  RoutineScheduler::ResumeDue();
  AfterRoutinesPhase().Invoke();
  ForEachLive(
      Lists().lateUpdate, [](Component& c) {
        if (ComponentLifecycle::IsStarted(c)) ComponentLifecycle::LateUpdate(c);
      },
      [](const Component& c) { return !ComponentLifecycle::MayLateUpdate(c); });
  RenderPhase().Invoke();
  SceneObject::FlushDestroyed();
  SceneManager::ReleaseUnloadedScenes();
  FrameEndPhase().Invoke();
}

void FrameLoop::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void FrameLoop::RunSeconds(double seconds) {
  double start = TimeState::Get().realTime;
  // A small tolerance keeps float rounding from adding one frame.
  while (TimeState::Get().realTime - start < seconds - 1e-9) Step();
}

bool FrameLoop::RunUntil(const Function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

Event<>& FrameLoop::InputPhase() {
  static Event<> e;
  return e;
}
Event<>& FrameLoop::AfterRoutinesPhase() {
  static Event<> e;
  return e;
}
Event<>& FrameLoop::RenderPhase() {
  static Event<> e;
  return e;
}
Event<>& FrameLoop::FrameEndPhase() {
  static Event<> e;
  return e;
}

Event<>& Application::Quitting() {
  static Event<> e;
  return e;
}

void Application::Quit() {
  if (QuitFlags().requested) return;
  QuitFlags().requested = true;
  Quitting().Invoke();
}

bool Application::IsQuitRequested() { return QuitFlags().requested; }

void Application::ResetForTests() { QuitFlags().requested = false; }

Event<>& EngineRuntime::ResetHooks() {
  static Event<> e;
  return e;
}

void EngineRuntime::Reset() {
  RoutineScheduler::StopAll();
  SceneManager::Reset();
  RoutineScheduler::StopAll();
  ResetHooks().Invoke();
  TimeState::Reset();
  FrameLoop::UseSimulatedClock();
  Random::Seed(0);
  Application::ResetForTests();
}

}  // namespace engine
