// Ownership, per-frame stepping and target checks of every tween (TweenManager.h).
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct ManagerState {
  std::vector<std::unique_ptr<TweenEntry>> entries;  // creation order, so by rising id; killed ones until swept
  std::uint64_t nextId = 1;
  int busy = 0;  // depth of manager calls that may run tween code
  bool hooked = false;
  Easing defaultEasing;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

void EnsureHooked() {
  ManagerState& s = State();
  if (s.hooked) return;
  s.hooked = true;
  FrameLoop::AfterRoutinesPhase().Add([] { TweenManager::Update(); });
  EngineRuntime::ResetHooks().Add([] {
    TweenManager::Clear();
    State().defaultEasing = Easing();
  });
}

// Frees killed entries. Only when no tween code is on the stack: a callback may kill the
// very entry that is running it.
void Sweep() {
  ManagerState& s = State();
  if (s.busy > 0) return;
  std::erase_if(s.entries, [](const std::unique_ptr<TweenEntry>& e) { return e->killed; });
}

// Marks a manager call that runs tween code; the outermost one frees killed entries.
class BusyScope {
 public:
  BusyScope() { ++State().busy; }
  ~BusyScope() {
    --State().busy;
    Sweep();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

bool Matches(const TweenEntry& e, ObjectId target) {
  return !e.target.IsNull() && (e.target == target || e.targetOwner == target);
}

// Ids of the live entries matching `target`, so callbacks run while killing cannot
// disturb the walk.
void MatchingIds(ObjectId target, std::vector<std::uint64_t>& ids) {
  ids.clear();
  for (const auto& e : State().entries) {
    if (!e->killed && Matches(*e, target)) ids.push_back(e->id);
  }
}

// KillTweensOf's id lists, one per nesting level (a completed tween's callback may kill
// tweens again), kept for their capacity. A deque, so that a deeper level added later leaves
// the lists in use where they are.
class IdLists {
 public:
  IdLists() {
    if (Lists().size() <= Depth()) Lists().emplace_back();
    ++Depth();
  }
  ~IdLists() { --Depth(); }
  IdLists(const IdLists&) = delete;
  IdLists& operator=(const IdLists&) = delete;
  std::vector<std::uint64_t>& Ids() { return Lists()[Depth() - 1]; }

 private:
  static std::deque<std::vector<std::uint64_t>>& Lists() {
    static std::deque<std::vector<std::uint64_t>> lists;
    return lists;
  }
  static std::size_t& Depth() {
    static std::size_t depth = 0;
    return depth;
  }
};

void Advance(TweenEntry& e, float dt) {
  if (e.delayLeft > 0.0f) {
    e.delayLeft -= dt;
    if (e.delayLeft > 0.0f) return;
    dt = -e.delayLeft;
    e.delayLeft = 0.0f;
  }
  bool finished = e.MoveTo(e.elapsed + dt);
  if (e.killed || !finished) return;
  e.ReportCompletion();
  if (!e.killed) TweenManager::Kill(e);
}

}  // namespace

std::uint64_t TweenManager::Add(std::unique_ptr<TweenEntry> entry) {
  EnsureHooked();
  ManagerState& s = State();
  entry->id = s.nextId++;
  entry->createdFrame = Time::FrameCount();
  TweenEntry* raw = entry.get();
  s.entries.push_back(std::move(entry));
  return raw->id;
}

TweenEntry* TweenManager::Find(std::uint64_t id) {
  if (id == 0) return nullptr;
  auto& entries = State().entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), id,
                             [](const std::unique_ptr<TweenEntry>& e, std::uint64_t wanted) { return e->id < wanted; });
  return it == entries.end() || (*it)->id != id || (*it)->killed ? nullptr : it->get();
}

void TweenManager::Kill(TweenEntry& entry) {
  if (entry.killed) return;
  BusyScope busy;
  entry.killed = true;
  entry.OnKilled();
  if (entry.onKill) entry.onKill();
}

void TweenManager::Complete(TweenEntry& entry) {
  if (entry.killed) return;
  BusyScope busy;
  if (entry.InfiniteLoops()) {
    entry.RenderLoopEnd();
  } else {
    entry.MoveTo(entry.FullDuration() - entry.delay);
  }
  if (entry.killed) return;
  entry.delayLeft = 0.0f;
  entry.ReportCompletion();
  Kill(entry);
}

int TweenManager::KillTweensOf(ObjectId target, bool complete) {
  if (target.IsNull()) return 0;
  BusyScope busy;
  int count = 0;
  IdLists lease;
  std::vector<std::uint64_t>& ids = lease.Ids();
  MatchingIds(target, ids);
  for (std::uint64_t id : ids) {
    TweenEntry* e = Find(id);
    if (!e) continue;
    ++count;
    if (complete) {
      Complete(*e);
    } else {
      Kill(*e);
    }
  }
  return count;
}

int TweenManager::CountTweensOf(ObjectId target) {
  if (target.IsNull()) return 0;
  int count = 0;
  for (const auto& e : State().entries) {
    if (!e->killed && Matches(*e, target)) ++count;
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  BusyScope busy;
  std::vector<std::uint64_t> ids;
  for (const auto& e : State().entries) {
    if (!e->killed && e->parent == 0) ids.push_back(e->id);
  }
  for (std::uint64_t id : ids) {
    TweenEntry* e = Find(id);
    if (!e) continue;
    if (complete) {
      Complete(*e);
    } else {
      Kill(*e);
    }
  }
}

int TweenManager::ActiveCount() {
  const auto& entries = State().entries;
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [](const std::unique_ptr<TweenEntry>& e) { return !e->killed; }));
}

void TweenManager::BindTarget(TweenEntry& entry, const Object& target) {
  entry.target = target.Id();
  entry.targetOwner = {};
  if (dynamic_cast<const SceneObject*>(&target)) {
    entry.targetKind = TweenEntry::TargetKind::SceneObject;
  } else if (auto* c = dynamic_cast<const Component*>(&target)) {
    entry.targetKind = TweenEntry::TargetKind::Component;
    entry.targetOwner = c->GetSceneObject().Id();
  } else {
    entry.targetKind = TweenEntry::TargetKind::Plain;
  }
}

bool TweenManager::TargetGone(const TweenEntry& entry) {
  if (entry.targetKind == TweenEntry::TargetKind::None) return false;
  Object* o = ObjectRegistry::Resolve(entry.target);
  if (!o) return true;
  switch (entry.targetKind) {
    case TweenEntry::TargetKind::SceneObject: {
      auto* so = static_cast<SceneObject*>(o);
      return so->IsDestroyPending() || (entry.killOnDeactivate && !so->ActiveInHierarchy());
    }
    case TweenEntry::TargetKind::Component: {
      auto* c = static_cast<Component*>(o);
      return c->IsDestroyPending() || c->GetSceneObject().IsDestroyPending() ||
             (entry.killOnDeactivate && !c->IsActiveAndEnabled());
    }
    default:
      return false;
  }
}

void TweenManager::SetDefaultEasing(Easing easing) { State().defaultEasing = std::move(easing); }

const Easing& TweenManager::DefaultEasing() { return State().defaultEasing; }

void TweenManager::Update() {
  ManagerState& s = State();
  std::int64_t frame = Time::FrameCount();
  BusyScope busy;
  // Entries made during the walk are appended past `count` and first step next frame.
  std::size_t count = s.entries.size();
  for (std::size_t i = 0; i < count && i < s.entries.size(); ++i) {
    TweenEntry& e = *s.entries[i];
    if (e.killed || e.parent != 0 || !e.playing || e.createdFrame == frame) continue;
    if (TargetGone(e)) {
      Kill(e);
      continue;
    }
    Advance(e, e.unscaledTime ? Time::RealDeltaTime() : Time::DeltaTime());
  }
}

void TweenManager::Clear() {
  ManagerState& s = State();
  BusyScope busy;
  for (auto& e : s.entries) e->killed = true;
}

}  // namespace engine
