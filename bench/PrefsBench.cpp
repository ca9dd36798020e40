// Stored values: writes per second of a PrefsInt under the Instant policy (every write is
// real: the value alternates) on the memory store and on the SQLite file store, and the
// cached read.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
#include "framework/prefs/HandyPrefsSettings.h"
#include "framework/prefs/PrefsInt.h"

using namespace engine;
using namespace Zarn::HandyPrefs;

namespace {

// A blank engine with `store` installed and the Instant policy; restores a memory store after.
class PrefsBenchScope {
 public:
  explicit PrefsBenchScope(std::unique_ptr<KeyValueStore> store) {
    // quiet_ is constructed first, so the creation warnings below are captured.
    EngineRuntime::Reset();
    AssetDatabase::SetContentRoot("/nonexistent-content-root");
    PreferenceStore::Install(std::move(store));
    HandyPrefsSettings::Instance()->saveType = ESaveType::Instant;
  }
  ~PrefsBenchScope() {
    EngineRuntime::Reset();
    PreferenceStore::Install(nullptr);
  }

 private:
  LogCapture quiet_;  // the registry's and settings' "created automatically" warnings
};

// A fresh temp folder for a store file, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/salvo-prefs-bench-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    path_ = made ? made : "";
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void RunAlternatingWrites(benchmark::State& state) {
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 0);
  coins->Value();
  bool flip = false;
  bench::AllocationScope allocations;
  for (auto _ : state) {
    flip = !flip;
    coins->SetValue(flip ? 1 : 2);
  }
  allocations.Report(state);
  state.SetItemsProcessed(state.iterations());
}

void BM_PrefsIntInstantWriteMemory(benchmark::State& state) {
  PrefsBenchScope scope(std::make_unique<MemoryStore>());
  RunAlternatingWrites(state);
}
BENCHMARK(BM_PrefsIntInstantWriteMemory);

void BM_PrefsIntInstantWriteSqlite(benchmark::State& state) {
  TempFolder folder;
  std::unique_ptr<SqliteStore> file =
      folder.Path().empty() ? nullptr : SqliteStore::TryOpen(folder.Path() + "/prefs.sqlite");
  if (!file) {
    state.SkipWithError("store file could not be opened");
    return;
  }
  PrefsBenchScope scope(std::move(file));
  RunAlternatingWrites(state);
}
// Wall time: the store waits on the file system.
BENCHMARK(BM_PrefsIntInstantWriteSqlite)->UseRealTime();

void BM_PrefsIntCachedRead(benchmark::State& state) {
  PrefsBenchScope scope(std::make_unique<MemoryStore>());
  PrefsInt* coins = PrefsInt::Create("CURRENCY", 3);
  coins->Value();
  bench::AllocationScope allocations;
  for (auto _ : state) benchmark::DoNotOptimize(coins->Value());
  allocations.Report(state);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsIntCachedRead);

}  // namespace
