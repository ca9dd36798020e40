#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

bench::AllocationCounts counts;

void* Allocate(std::size_t size) {
  ++counts.allocations;
  counts.bytes += size;
  void* p = std::malloc(size ? size : 1);
  if (!p) std::abort();
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

AllocationCounts CurrentAllocations() { return counts; }

AllocationScope::AllocationScope() : start_(counts) {}

}  // namespace bench
