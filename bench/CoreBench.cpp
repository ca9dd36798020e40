// Engine core hot paths: resolving weak handles, class events, routines.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

struct Host : Component {};

// The handle is made once and resolved repeatedly, so the loop times Get() alone and not the
// handle's creation.
void BM_RefResolve(benchmark::State& state) {
  EngineRuntime::Reset();
  SceneObject* o = SceneObject::Create("host");
  Ref<Host> ref(o->AddComponent<Host>());
  bench::AllocationScope allocations;
  for (auto _ : state) benchmark::DoNotOptimize(ref.Get());
  allocations.Report(state);
  EngineRuntime::Reset();
}
BENCHMARK(BM_RefResolve);

void BM_ClassEventInvoke(benchmark::State& state) {
  Event<int> event;
  int sum = 0;
  // Every handler adds its argument to the same sum, so with 20 handlers one Invoke(1) raises sum
  // by 20.
  for (int i = 0; i < state.range(0); ++i) event.Add([&sum](int v) { sum += v; });
  bench::AllocationScope allocations;
  for (auto _ : state) event.Invoke(1);
  allocations.Report(state);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ClassEventInvoke)->Arg(1)->Arg(20);

// Suspends at the co_await and increments once resumed. It holds only the pointer, so the counter
// must outlive a waiting routine.
Routine WaitOneFrame(int* counter) {
  co_await NextFrame{};
  ++*counter;
}

void BM_RoutineStartAndResume(benchmark::State& state) {
  EngineRuntime::Reset();
  SceneObject* o = SceneObject::Create("host");
  Host* host = o->AddComponent<Host>();
  int counter = 0;
  bench::AllocationScope allocations;
  for (auto _ : state) {
    // The frame step belongs in the loop: a started routine still has its increment ahead, and
    // without steps waiting routines would pile up.
    host->StartRoutine(WaitOneFrame(&counter));
    FrameLoop::Step();
  }
  allocations.Report(state);
  benchmark::DoNotOptimize(counter);
  EngineRuntime::Reset();
}
BENCHMARK(BM_RoutineStartAndResume);

}  // namespace

BENCHMARK_MAIN();
