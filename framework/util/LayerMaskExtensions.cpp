/*
 * Converts between layer names, layer numbers and bit masks. The vector and initializer-list
 * overloads funnel into two templates that OR one bit per element, so an empty list gives 0 and
 * duplicates change nothing. Adding and removing first build a mask from the names, then combine
 * it with the given one.
 */
#include "framework/util/LayerMaskExtensions.h"

namespace {

constexpr int kUnknownNameLayer = 31;

engine::LayerMask BitOfName(std::string_view name) {
  int layer = engine::Layers::NameToLayer(name);
  return engine::Layers::MaskOf(layer < 0 ? kUnknownNameLayer : layer);
}

template <class Names>
engine::LayerMask MaskOfNames(const Names& names) {
  engine::LayerMask mask = 0;
  for (const auto& name : names) mask |= BitOfName(name);
  return mask;
}

template <class Numbers>
engine::LayerMask MaskOfNumbers(const Numbers& numbers) {
  // Example: {0, 3, 35} gives 1 | 8 | 8 = 9, because 35 & 31 is 3.
  engine::LayerMask mask = 0;
  // Masking the low five bits is the non-negative remainder modulo 32, negatives included.
  for (int n : numbers) mask |= 1u << (static_cast<unsigned>(n) & 31u);
  return mask;
}

}  // namespace

engine::LayerMask LayerMaskExtensions::NamesToMask(const std::vector<std::string>& names) {
  return MaskOfNames(names);
}

engine::LayerMask LayerMaskExtensions::NamesToMask(std::initializer_list<std::string_view> names) {
  return MaskOfNames(names);
}

engine::LayerMask LayerMaskExtensions::LayerNumbersToMask(const std::vector<int>& numbers) {
  return MaskOfNumbers(numbers);
}

engine::LayerMask LayerMaskExtensions::LayerNumbersToMask(std::initializer_list<int> numbers) {
  return MaskOfNumbers(numbers);
}

engine::LayerMask LayerMaskExtensions::AddToMask(engine::LayerMask mask, const std::vector<std::string>& names) {
  return mask | NamesToMask(names);
}

engine::LayerMask LayerMaskExtensions::AddToMask(engine::LayerMask mask,
                                                 std::initializer_list<std::string_view> names) {
  return mask | NamesToMask(names);
}

engine::LayerMask LayerMaskExtensions::RemoveFromMask(engine::LayerMask mask, const std::vector<std::string>& names) {
  // An unknown name stands for bit 31 here too, so removing a misspelt name clears layer 31.
  return mask & ~NamesToMask(names);
}

engine::LayerMask LayerMaskExtensions::RemoveFromMask(engine::LayerMask mask,
                                                      std::initializer_list<std::string_view> names) {
  return mask & ~NamesToMask(names);
}

// Not an exact inverse of NamesToMask: an unknown name cannot come back, since only bit 31 was
// kept of it.
std::vector<std::string> LayerMaskExtensions::MaskToNames(engine::LayerMask mask) {
  std::vector<std::string> names;
  for (int layer = 0; layer < engine::Layers::Count; ++layer) {
    if ((mask & engine::Layers::MaskOf(layer)) == 0) continue;
    const std::string& name = engine::Layers::LayerToName(layer);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

std::string LayerMaskExtensions::MaskToString(engine::LayerMask mask, std::string_view delimiter) {
  std::string text;
  for (const std::string& name : MaskToNames(mask)) {
    // MaskToNames returns no empty names, so a non-empty text means a name has been written and
    // the next one needs the delimiter before it.
    if (!text.empty()) text += delimiter;
    text += name;
  }
  return text;
}
