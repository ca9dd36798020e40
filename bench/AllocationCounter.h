#pragma once
// Counts heap allocations made through operator new, so benchmarks can report
// allocations and bytes per iteration next to the time, and on request tells where they
// come from.

#include <cstddef>
#include <cstdint>

namespace bench {

struct AllocationCounts {
  std::uint64_t allocations = 0;
  std::uint64_t bytes = 0;
};

AllocationCounts CurrentAllocations();

// With SALVO_BENCH_ALLOCATION_SITES=N set, the allocations made between
// RecordAllocationSites(true) and (false) are grouped by call stack, and
// PrintAllocationSites writes the N most frequent stacks on stderr, one
// "<binary> <offset>" line per frame (`addr2line -f -C -i -e <binary> <offset>` names them).
void RecordAllocationSites(bool on);
void PrintAllocationSites();

// Reports allocations and bytes per iteration since construction as benchmark counters.
class AllocationScope {
 public:
  AllocationScope();
  template <class State>
  void Report(State& state) const {
    AllocationCounts now = CurrentAllocations();
    double n = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["allocs_per_op"] = static_cast<double>(now.allocations - start_.allocations) / n;
    state.counters["bytes_per_op"] = static_cast<double>(now.bytes - start_.bytes) / n;
  }

 private:
  AllocationCounts start_;
};

}  // namespace bench
