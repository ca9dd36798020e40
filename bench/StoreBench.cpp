// Preference store: committed writes per second of the SQLite file store (target: at least
// 5,000 a second with its write-ahead log), and cached reads. Each write is its own commit.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/SqliteStore.h"

using namespace engine;

namespace {

// A store file in a fresh temp folder, removed with the folder at the end.
class TempStore {
 public:
  TempStore() {
    char pattern[] = "/tmp/salvo-bench-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    folder_ = made ? made : "";
    if (!folder_.empty()) store_ = SqliteStore::TryOpen(folder_ + "/prefs.sqlite");
  }
  ~TempStore() {
    store_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  SqliteStore* Get() { return store_.get(); }

 private:
  std::string folder_;
  std::unique_ptr<SqliteStore> store_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("SHBLVL" + std::to_string(i));
  return keys;
}

void BM_SqliteSetInt(benchmark::State& state) {
  TempStore temp;
  SqliteStore* store = temp.Get();
  if (store == nullptr) {
    state.SkipWithError("store could not be opened");
    return;
  }
  const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
  std::int32_t value = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    if (!store->SetInt(keys[next], ++value)) state.SkipWithError("write refused");
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
// One key rewritten (the coin balance), and a spread of 200 keys (per-level flags).
BENCHMARK(BM_SqliteSetInt)->Arg(1)->Arg(200)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
  TempStore temp;
  SqliteStore* store = temp.Get();
  if (store == nullptr) {
    state.SkipWithError("store could not be opened");
    return;
  }
  const std::vector<std::string> keys = Keys(200);
  for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<std::int32_t>(i));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(keys[next]));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

}  // namespace
