#include "engine/core/Routine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct SchedulerState {
  std::vector<std::unique_ptr<RoutineEntry>> entries;
  std::uint64_t nextId = 0;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

RoutineEntry* Find(std::uint64_t id) {
  for (auto& e : State().entries) {
    if (e->id == id) return e.get();
  }
  return nullptr;
}

void DestroyFrames(RoutineEntry& e) {
  // Destroying the root frame destroys the nested routines it awaits (their Routine
  // objects live in the parent frames).
  if (e.root) {
    Routine::Handle root = e.root;
    e.root = {};
    e.current = {};
    root.destroy();
  }
}

// Sums of simulated frame times drift below exact targets (30 x 1/60 < 0.5); a microsecond
// of slack keeps waits from taking one frame more than asked.
constexpr double kTimeSlack = 1e-6;

bool IsDue(const RoutineWait& w) {
  const TimeState& t = TimeState::Get();
  switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return t.frameCount > w.sinceFrame;
    case RoutineWait::Kind::GameSeconds: return t.frameCount > w.sinceFrame && t.gameTime + kTimeSlack >= w.until;
    case RoutineWait::Kind::RealSeconds: return t.frameCount > w.sinceFrame && t.realTime + kTimeSlack >= w.until;
    case RoutineWait::Kind::Condition:
      return t.frameCount > w.sinceFrame && (!w.condition || w.condition());
  }
  return true;
}

// Resumes the innermost routine of a nest and keeps going while nested routines start or
// finish: a routine that awaits another one continues in the same frame once it ends.
void Run(RoutineEntry& e) {
  e.running = true;
  for (;;) {
    Routine::Handle h = e.current;
    h.promise().wait = RoutineWait{};
    h.resume();
    if (e.stopped) break;
    if (e.current != h) continue;  // it started a nested routine: run that one now
    if (!h.done()) break;          // it waits
    Routine::Handle parent = h.promise().parent;
    if (!parent) {
      e.finished = true;
      break;
    }
    e.current = parent;
  }
  e.running = false;
  if (e.stopped || e.finished) DestroyFrames(e);
}

void SetWait(Routine::Handle h, RoutineWait::Kind kind, double until) {
  RoutineWait& w = h.promise().wait;
  w.kind = kind;
  w.sinceFrame = TimeState::Get().frameCount;
  w.until = until;
  w.condition = nullptr;
}

}  // namespace

void Routine::promise_type::unhandled_exception() { std::abort(); }

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.parent = parent;
  child.entry = parent.promise().entry;
  if (child.entry) child.entry->current = handle_;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  SetWait(h, RoutineWait::Kind::NextFrame, 0.0);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  SetWait(h, RoutineWait::Kind::GameSeconds, TimeState::Get().gameTime + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
  SetWait(h, RoutineWait::Kind::RealSeconds, TimeState::Get().realTime + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  SetWait(h, RoutineWait::Kind::Condition, 0.0);
  h.promise().wait.condition = std::move(condition);
}

RoutineHandle RoutineScheduler::Start(const Component& host, Routine routine) {
  if (!routine.Valid()) return {};
  if (!host.GetSceneObject().ActiveInHierarchy()) {
    Log::Error("Routine couldn't be started because the scene object '" + host.GetSceneObject().Name() +
                   "' is inactive!",
               &host);
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++State().nextId;
  entry->host = host.Id();
  entry->root = routine.Release();
  entry->current = entry->root;
  entry->root.promise().entry = entry.get();
  RoutineEntry& e = *entry;
  State().entries.push_back(std::move(entry));
  RoutineHandle handle{e.id};
  Run(e);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (handle.IsNull()) return;
  RoutineEntry* e = Find(handle.id);
  if (!e || e->stopped || e->finished) return;
  e->stopped = true;
  // A routine that stops itself is destroyed once it has suspended (see Run).
  if (!e->running) DestroyFrames(*e);
}

void RoutineScheduler::StopAllOn(ObjectId host) {
  for (std::size_t i = 0; i < State().entries.size(); ++i) {
    RoutineEntry& e = *State().entries[i];
    if (e.host == host && !e.stopped && !e.finished) Stop({e.id});
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  RoutineEntry* e = handle.IsNull() ? nullptr : Find(handle.id);
  return e && !e->stopped && !e->finished;
}

std::size_t RoutineScheduler::RunningCount() {
  std::size_t n = 0;
  for (auto& e : State().entries) n += (!e->stopped && !e->finished) ? 1 : 0;
  return n;
}

void RoutineScheduler::ResumeDue() {
  auto& entries = State().entries;
  // Routines started while this walk runs have already run to their first wait.
  std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *entries[i];
    if (e.stopped || e.finished || e.running) continue;
    auto* host = static_cast<Component*>(ObjectRegistry::Resolve(e.host));
    if (!host) {
      e.stopped = true;
      DestroyFrames(e);
      continue;
    }
    // A host marked for destruction runs nothing more; its routines end with it.
    if (host->IsDestroyPending() || host->GetSceneObject().IsDestroyPending()) continue;
    if (IsDue(e.current.promise().wait)) Run(e);
  }
  std::erase_if(entries, [](const std::unique_ptr<RoutineEntry>& e) {
    return (e->stopped || e->finished) && !e->running;
  });
}

void RoutineScheduler::StopAll() {
  auto& entries = State().entries;
  for (auto& e : entries) {
    e->stopped = true;
    if (!e->running) DestroyFrames(*e);
  }
  std::erase_if(entries, [](const std::unique_ptr<RoutineEntry>& e) { return !e->running; });
}

}  // namespace engine
