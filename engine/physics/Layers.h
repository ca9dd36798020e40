#pragma once
// Named physics layers: 32 slots, numbered 0..31. A layer mask has bit n set for layer n.
// The names come from content (the project's layer table); unnamed slots have "".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

class Layers {
 public:
  static constexpr int Count = 32;

  // Layer number of a name, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Name of a layer number ("" for an unnamed slot or a number outside 0..31).
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string name);
  // Restores the built-in table: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
  static void ResetToDefaults();

  static constexpr LayerMask All = 0xFFFFFFFFu;
  static constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < Count ? (1u << layer) : 0u; }
};

}  // namespace engine
