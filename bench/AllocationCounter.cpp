#include "bench/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

bench::AllocationCounts counts;

// Call sites of the allocations made while recording (SALVO_BENCH_ALLOCATION_SITES): a
// fixed table filled from inside operator new, so recording itself allocates nothing.
constexpr int kSiteDepth = 12;
constexpr int kMaxSites = 2048;
struct Site {
  void* frames[kSiteDepth];
  int depth;
  std::uint64_t count;
};
Site sites[kMaxSites];
int siteCount = 0;
bool recording = false;
bool insideRecord = false;  // backtrace may allocate on its first call

void RecordSite() {
  insideRecord = true;
  void* frames[kSiteDepth + 2];
  // The first two frames are RecordSite and Allocate.
  int depth = backtrace(frames, kSiteDepth + 2) - 2;
  int i = 0;
  while (i < siteCount && !(sites[i].depth == depth &&
                            std::memcmp(sites[i].frames, frames + 2, sizeof(void*) * static_cast<std::size_t>(depth)) == 0)) {
    ++i;
  }
  if (i == siteCount && siteCount < kMaxSites && depth > 0) {
    std::memcpy(sites[i].frames, frames + 2, sizeof(void*) * static_cast<std::size_t>(depth));
    sites[i].depth = depth;
    sites[i].count = 0;
    ++siteCount;
  }
  if (i < siteCount) ++sites[i].count;
  insideRecord = false;
}

void* Allocate(std::size_t size) {
  ++counts.allocations;
  counts.bytes += size;
  if (recording && !insideRecord) RecordSite();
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

// Read once: recording is switched on and off inside the timed frames.
static int AllocationSitesWanted() {
  static const int wanted = [] {
    const char* text = std::getenv("SALVO_BENCH_ALLOCATION_SITES");
    return text ? std::max(std::atoi(text), 0) : 0;
  }();
  return wanted;
}

void RecordAllocationSites(bool on) { recording = on && AllocationSitesWanted() > 0; }

void PrintAllocationSites() {
  int top = std::min(AllocationSitesWanted(), siteCount);
  if (top == 0) return;
  std::sort(sites, sites + siteCount, [](const Site& a, const Site& b) { return a.count > b.count; });
  for (int i = 0; i < top; ++i) {
    std::fprintf(stderr, "allocation site %d: %llu allocations\n", i + 1, static_cast<unsigned long long>(sites[i].count));
    for (int f = 0; f < sites[i].depth; ++f) {
      Dl_info info{};
      if (!dladdr(sites[i].frames[f], &info) || !info.dli_fname) continue;
      // A return address points after its call; one byte back lands in the calling line.
      auto offset = static_cast<char*>(sites[i].frames[f]) - static_cast<char*>(info.dli_fbase) - 1;
      std::fprintf(stderr, "  %s 0x%tx\n", info.dli_fname, offset);
    }
  }
}

}  // namespace bench
