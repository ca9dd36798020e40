/*
 * Checks that released blocks are reused within their size class and that larger ones bypass the
 * free lists. The lists are shared between tests, so counts are compared with an earlier reading,
 * not with fixed numbers.
 */
#include "engine/core/BlockRecycler.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(BlockRecyclerTest, AReleasedBlockServesTheNextRequestOfItsSizeClass) {
  void* a = BlockRecycler::Allocate(40);
  BlockRecycler::Release(a, 40);
  std::size_t waiting = BlockRecycler::FreeCount();
  void* other = BlockRecycler::Allocate(100);  // another class: a fresh block
  EXPECT_NE(other, a);
  void* same = BlockRecycler::Allocate(BlockRecycler::kGranule * 2);  // 40 rounds up to two granules
  EXPECT_EQ(same, a);
  EXPECT_EQ(BlockRecycler::FreeCount(), waiting - 1);
  BlockRecycler::Release(same, BlockRecycler::kGranule * 2);
  BlockRecycler::Release(other, 100);
}

// One byte over kLargest is the smallest size that is not kept.
TEST(BlockRecyclerTest, LargeBlocksAreNotKept) {
  std::size_t waiting = BlockRecycler::FreeCount();
  void* big = BlockRecycler::Allocate(BlockRecycler::kLargest + 1);
  BlockRecycler::Release(big, BlockRecycler::kLargest + 1);
  EXPECT_EQ(BlockRecycler::FreeCount(), waiting);
}

}  // namespace
