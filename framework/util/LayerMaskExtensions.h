#pragma once
// Building and reading physics layer masks (bit n stands for layer n) from the named layers
// of engine::Layers.
//
// A name that no layer has (including "") contributes bit 31. Layer numbers are taken
// modulo 32 (-1 is layer 31, 33 is layer 1).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Layers.h"

class LayerMaskExtensions {
 public:
  static engine::LayerMask NamesToMask(const std::vector<std::string>& names);
  static engine::LayerMask NamesToMask(std::initializer_list<std::string_view> names);
  static engine::LayerMask Create(const std::vector<std::string>& names) { return NamesToMask(names); }
  static engine::LayerMask Create(std::initializer_list<std::string_view> names) { return NamesToMask(names); }

  static engine::LayerMask LayerNumbersToMask(const std::vector<int>& numbers);
  static engine::LayerMask LayerNumbersToMask(std::initializer_list<int> numbers);
  static engine::LayerMask Create(const std::vector<int>& numbers) { return LayerNumbersToMask(numbers); }
  static engine::LayerMask Create(std::initializer_list<int> numbers) { return LayerNumbersToMask(numbers); }

  static engine::LayerMask Inverse(engine::LayerMask mask) { return ~mask; }
  static engine::LayerMask AddToMask(engine::LayerMask mask, const std::vector<std::string>& names);
  static engine::LayerMask AddToMask(engine::LayerMask mask, std::initializer_list<std::string_view> names);
  static engine::LayerMask RemoveFromMask(engine::LayerMask mask, const std::vector<std::string>& names);
  static engine::LayerMask RemoveFromMask(engine::LayerMask mask, std::initializer_list<std::string_view> names);

  // Names of the set layers, layer 0 first; unnamed layers are left out.
  static std::vector<std::string> MaskToNames(engine::LayerMask mask);
  // MaskToNames joined with `delimiter`.
  static std::string MaskToString(engine::LayerMask mask, std::string_view delimiter = ", ");
};
