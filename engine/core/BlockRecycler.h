#pragma once
// BlockRecycler: memory for objects that are made and ended many times a frame (routine
// frames, routine entries, tweens). A released block goes on a free list of its size
// class and is handed out again; blocks are never given back to the system, so once a
// battle has reached its busiest frame, making these objects allocates nothing.
//
// Sizes are rounded up to a multiple of kGranule; blocks above kLargest come from the
// heap directly. Release takes the size given to Allocate (sized delete passes it).
// Main thread only.

#include <cstddef>

namespace engine::BlockRecycler {

inline constexpr std::size_t kGranule = 32;
inline constexpr std::size_t kLargest = 4096;

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

// Blocks waiting on the free lists (tests).
std::size_t FreeCount();

}  // namespace engine::BlockRecycler
