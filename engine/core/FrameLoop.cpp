#include "engine/core/FrameLoop.h"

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

// Component ids of the frame's snapshot; the vector keeps its capacity between frames.
std::vector<ObjectId>& Snapshot() {
  static std::vector<ObjectId> ids;
  return ids;
}

void TakeSnapshot() {
  auto& ids = Snapshot();
  ids.clear();
  ForEachLoadedObject([&ids](SceneObject& o) {
    if (!o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) ids.push_back(o.ComponentAt(i)->Id());
  });
}

// Calls `hook` on every snapshot component that is still live and not being destroyed.
template <class F>
void ForEachLive(F&& hook) {
  auto& ids = Snapshot();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    auto* c = static_cast<Component*>(ObjectRegistry::Resolve(ids[i]));
    if (!c || !c->IsActiveAndEnabled() || c->IsDestroyPending() || c->GetSceneObject().IsDestroyPending()) continue;
    hook(*c);
  }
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
    ForEachLive([](Component& c) {
      if (ComponentLifecycle::IsStarted(c)) ComponentLifecycle::FixedStep(c);
    });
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
  ForEachLive([](Component& c) {
    if (ComponentLifecycle::NeedsStart(c)) ComponentLifecycle::Start(c);
  });
  ForEachLive([](Component& c) {
    if (ComponentLifecycle::IsStarted(c)) ComponentLifecycle::Update(c);
  });
  RoutineScheduler::ResumeDue();
  AfterRoutinesPhase().Invoke();
  ForEachLive([](Component& c) {
    if (ComponentLifecycle::IsStarted(c)) ComponentLifecycle::LateUpdate(c);
  });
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

bool FrameLoop::RunUntil(const std::function<bool()>& condition, int maxFrames) {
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
