// Event bus hot paths: raising to 1 and 20 listeners with an int and with a small record
// parameter, and a subscribe + unsubscribe pair. Raising should allocate nothing once the
// event has been raised before.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"

using namespace engine;
using namespace Zarn::Eventis;

namespace {

struct Listener : Component {};

// About the size of a touch input record.
struct InputRecord {
  float x = 0, y = 0, dx = 0, dy = 0;
  int state = 0;
  int finger = 0;
  double time = 0;
  bool overUi = false;
};

struct BusFixture {
  // The bus's first use warns that it made its manager and settings; not worth printing here.
  explicit BusFixture(int listeners) : previousSink(Log::SetSink([](const LogLine&) {})) {
    EngineRuntime::Reset();
    AssetDatabase::SetContentRoot("/nonexistent-content-root");
    sender = SceneObject::Create("Sender")->AddComponent<Listener>();
    for (int i = 0; i < listeners; ++i) {
      Listener* l = SceneObject::Create("L" + std::to_string(i))->AddComponent<Listener>();
      EventisOrrinExtension::Subscribe(l, "ON_INPUT", [this](EventisParams& args) {
        if (const InputRecord* r = args.TryGetParamAs<InputRecord>()) sum += r->x;
        sum += static_cast<float>(args.GetParam().Is<int>());
      });
    }
  }
  ~BusFixture() {
    EngineRuntime::Reset();
    Log::SetSink(previousSink);
  }
  Log::Sink previousSink;
  Listener* sender = nullptr;
  float sum = 0;
};

void BM_RaiseInt(benchmark::State& state) {
  BusFixture bus(static_cast<int>(state.range(0)));
  EventisOrrinExtension::OnEvent(bus.sender, "ON_INPUT", 1);
  bench::AllocationScope allocations;
  for (auto _ : state) EventisOrrinExtension::OnEvent(bus.sender, "ON_INPUT", 5);
  allocations.Report(state);
  benchmark::DoNotOptimize(bus.sum);
}
BENCHMARK(BM_RaiseInt)->Arg(1)->Arg(20);

void BM_RaiseRecord(benchmark::State& state) {
  BusFixture bus(static_cast<int>(state.range(0)));
  InputRecord input;
  input.x = 1;
  EventisOrrinExtension::OnEvent(bus.sender, "ON_INPUT", input);
  bench::AllocationScope allocations;
  for (auto _ : state) EventisOrrinExtension::OnEvent(bus.sender, "ON_INPUT", input);
  allocations.Report(state);
  benchmark::DoNotOptimize(bus.sum);
}
BENCHMARK(BM_RaiseRecord)->Arg(1)->Arg(20);

void BM_SubscribeUnsubscribe(benchmark::State& state) {
  BusFixture bus(1);
  Listener* l = SceneObject::Create("Toggler")->AddComponent<Listener>();
  bench::AllocationScope allocations;
  for (auto _ : state) {
    EventisOrrinExtension::Subscribe(l, "ON_INPUT", [] {});
    EventisOrrinExtension::Unsubscribe(l, "ON_INPUT", [] {});
  }
  allocations.Report(state);
}
BENCHMARK(BM_SubscribeUnsubscribe);

}  // namespace
