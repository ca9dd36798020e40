// Physics queries against a field-sized world: 300 box colliders laid out as a 15 x 20 grid
// of flat cells (the picking case), with a ray cast and a box overlap per iteration, over
// every layer and over a mask that only a few colliders match.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr int kShipLayer = 8;
constexpr int kCellLayer = 9;

// Cells on the cell layer under a field parent, and every 30th collider a ship-sized box on
// the ship layer instead.
void BuildField() {
  EngineRuntime::Reset();
  SceneObject* field = SceneObject::Create("field");
  field->GetTransform().SetPosition({-7.5f, 0, -10});
  for (int i = 0; i < kColumns * kRows; ++i) {
    bool ship = i % 30 == 0;
    SceneObject* o = SceneObject::Create(ship ? "ship" : "cell", &field->GetTransform());
    o->SetLayer(ship ? kShipLayer : kCellLayer);
    o->GetTransform().SetLocalPosition({0.5f + static_cast<float>(i / kRows), 0, 0.5f + static_cast<float>(i % kRows)});
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(ship ? Vector3{0.9f, 1, 0.9f} : Vector3{1, 0, 1});
  }
}

void BM_RaycastClosest(benchmark::State& state) {
  BuildField();
  LayerMask mask = state.range(0) ? Layers::MaskOf(kShipLayer) : Physics::AllLayers;
  Ray ray({0.3f, 20, -1.2f}, Vector3{0.05f, -1, 0.02f});
  RaycastHit hit;
  bench::AllocationScope allocations;
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(ray, hit, mask));
  allocations.Report(state);
  EngineRuntime::Reset();
}
BENCHMARK(BM_RaycastClosest)->Arg(0)->Arg(1)->ArgName("shipsOnly");

void BM_OverlapBox(benchmark::State& state) {
  BuildField();
  LayerMask mask = state.range(0) ? Layers::MaskOf(kShipLayer) : Physics::AllLayers;
  Quaternion turned = Quaternion::Euler(90, 0, 0);
  std::vector<Ref<Collider>> results;
  results.reserve(16);
  bench::AllocationScope allocations;
  for (auto _ : state) {
    Physics::OverlapBox({0.5f, 0, 0.5f}, {0.5f, 0.5f, 0}, turned, mask, results);
    benchmark::DoNotOptimize(results.data());
  }
  allocations.Report(state);
  EngineRuntime::Reset();
}
BENCHMARK(BM_OverlapBox)->Arg(0)->Arg(1)->ArgName("shipsOnly");

void BM_CheckBoxClearance(benchmark::State& state) {
  BuildField();
  bench::AllocationScope allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::CheckBox({3, 0, 3}, {1.5f, 1, 2.5f}, Quaternion::Identity(),
                                               Layers::MaskOf(kShipLayer)));
  }
  allocations.Report(state);
  EngineRuntime::Reset();
}
BENCHMARK(BM_CheckBoxClearance);

}  // namespace
