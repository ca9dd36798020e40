#pragma once
// Identity of an engine object: a slot index plus the generation of that slot.
// Index 0 is never used, so a default-constructed id is null.

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  constexpr bool IsNull() const { return index == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(const engine::ObjectId& id) const noexcept {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(id.generation) << 32) ^ id.index);
  }
};
