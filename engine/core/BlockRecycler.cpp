#include "engine/core/BlockRecycler.h"

#include <cstdlib>
#include <new>

namespace engine::BlockRecycler {

namespace {

constexpr std::size_t kClasses = kLargest / kGranule;

// A free block holds the link to the next one in its own first bytes.
struct FreeBlock {
  FreeBlock* next;
};

struct FreeLists {
  FreeBlock* heads[kClasses] = {};
  std::size_t count = 0;
};

// Never destroyed: blocks may be released by static objects ending after this file's.
FreeLists& Lists() {
  static FreeLists* lists = new FreeLists();
  return *lists;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  FreeLists& lists = Lists();
  std::size_t c = ClassOf(size);
  if (FreeBlock* block = lists.heads[c]) {
    lists.heads[c] = block->next;
    --lists.count;
    return block;
  }
  return ::operator new((c + 1) * kGranule);
}

void Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  FreeLists& lists = Lists();
  std::size_t c = ClassOf(size);
  auto* free = static_cast<FreeBlock*>(block);
  free->next = lists.heads[c];
  lists.heads[c] = free;
  ++lists.count;
}

std::size_t FreeCount() { return Lists().count; }

}  // namespace engine::BlockRecycler
