// Object pool hot path: one hand-out and one give-back per iteration, after start-up.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/assets/Templates.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/ObjectsPool.h"

using namespace engine;
using namespace Core::Pool;

namespace {

struct Projectile : Component {
  int enabled = 0;
  void OnEnable() override { ++enabled; }
};

// A pool of `entries` entries of 8 prepared copies; the id asked for is the last entry's, so
// the give-back's entry search walks them all.
ObjectsPool* MakePool(int entries) {
  EngineRuntime::Reset();
  Templates::Register("Shot", [](SceneObject& root) {
    root.AddComponent<PoolObject>();
    root.AddComponent<Projectile>();
    SceneObject::Create("Trail", &root.GetTransform());
  });
  std::vector<PoolData> datas;
  for (int i = 0; i < entries; ++i) {
    datas.emplace_back("Shot" + std::to_string(i), PoolRoot::Template("Shot"), PoolSettings{8, 8, false});
  }
  return SceneObject::Create("Pool")->AddComponent<ObjectsPool>(std::move(datas));
}

void BM_PoolHandOutAndGiveBack(benchmark::State& state) {
  ObjectsPool* pool = MakePool(static_cast<int>(state.range(0)));
  const std::string id = "Shot" + std::to_string(state.range(0) - 1);
  SceneObject* launcher = SceneObject::Create("Launcher");
  const TransformData pose(Vector3{1, 2, 3}, Vector3{0, 45, 0}, 1.0f);
  // Warm-up: every container the pair touches reaches its working size.
  for (int i = 0; i < 64; ++i) pool->Realese(pool->Get(id, pose, &launcher->GetTransform()));
  bench::AllocationScope allocations;
  for (auto _ : state) {
    PoolObject* copy = pool->Get(id, pose, &launcher->GetTransform());
    benchmark::DoNotOptimize(copy);
    copy->DestroyCopy();
  }
  allocations.Report(state);
  EngineRuntime::Reset();
}
BENCHMARK(BM_PoolHandOutAndGiveBack)->Arg(1)->Arg(32);

}  // namespace
