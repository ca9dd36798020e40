// Tween and animator hot paths: one tween step over many running tweens, making and
// finishing a tween, and one animator step over many animators.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

void BM_TweenStepRunningTweens(benchmark::State& state) {
  EngineRuntime::Reset();
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject* o = SceneObject::Create("visual");
    // Endless loops keep the tweens from finishing, so the number being stepped stays at range(0)
    // however long the benchmark runs.
    Tween::LocalScale(o->GetTransform(), 0.0f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
  }
  // One whole frame runs before counting starts, which keeps first-step work out of the figures.
  FrameLoop::Step();
  bench::AllocationScope allocations;
  for (auto _ : state) TweenManager::Update();
  allocations.Report(state);
  // An item is one tween stepped once: 1000 tweens over 50 iterations count as 50,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  EngineRuntime::Reset();
}
BENCHMARK(BM_TweenStepRunningTweens)->Arg(100)->Arg(1000);

void BM_TweenMakeAndFinish(benchmark::State& state) {
  EngineRuntime::Reset();
  float sink = 0.0f;
  bench::AllocationScope allocations;
  for (auto _ : state) {
    // The callback writes to sink by reference, so sink has to outlive the tween.
    Tween t = Tween::Value(0.0f, 1.0f, 0.1f, [&sink](float v) { sink = v; });
    t.Kill(true);
    // Updating inside the loop charges the manager's handling of the killed tween to the iteration
    // that made it.
    TweenManager::Update();
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(sink);
  EngineRuntime::Reset();
}
BENCHMARK(BM_TweenMakeAndFinish);

void BM_AnimatorStep(benchmark::State& state) {
  EngineRuntime::Reset();
  auto controller = std::make_shared<AnimatorController>("character");
  controller->AddBool("SelfTurn").AddInteger("JoyType").AddTrigger("IsBored").AddTrigger("IsTurnStarted");
  controller->AddState("Idle", 2.0f, true);
  controller->AddState("Bored", 1.5f, false);
  controller->AddState("Turn", 1.0f, true);
  // Nothing here sets IsTurnStarted, so this transition is a condition to evaluate and not a path
  // the animators take.
  controller->AddAnyStateTransition("Turn").When(AnimatorCondition::TriggerSet("IsTurnStarted"));
  controller->AddTransition("Idle", "Bored").When(AnimatorCondition::TriggerSet("IsBored")).WithDuration(0.2f);
  controller->AddTransition("Bored", "Idle").WithExitTime(1.0f).WithDuration(0.2f);
  controller->AddTransition("Turn", "Idle").When(AnimatorCondition::BoolIs("SelfTurn", false));
  std::vector<Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    auto* a = SceneObject::Create("character")->AddComponent<Animator>();
    // All animators share this one controller, so its states and transitions are built once.
    a->SetController(controller);
    animators.push_back(a);
  }
  int frame = 0;
  bench::AllocationScope allocations;
  for (auto _ : state) {
    ++frame;
    for (Animator* a : animators) {
      // With steps of 1/60 second, every 90th frame means a trigger each 1.5 simulated seconds. It
      // is set before Step so that the same step can react to it.
      if (frame % 90 == 0) a->SetTrigger("IsBored");
      a->Step(1.0f / 60.0f);
    }
  }
  allocations.Report(state);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  EngineRuntime::Reset();
}
BENCHMARK(BM_AnimatorStep)->Arg(100);

}  // namespace
