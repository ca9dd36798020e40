#pragma once
// VectorLabelsAttribute: editor display descriptor that labels the components of a vector
// field, first component first. It changes nothing at run time; an inspector that shows the
// field reads it. Placed like RenameAttribute (a static constexpr member named after the
// field with the suffix `Display`):
//
//   engine::Vector2 turnDelays;   // seconds: x before a turn starts, y before it ends
//   static constexpr VectorLabelsAttribute turnDelaysDisplay{"Start", "End"};
//
// (GameSettings carries exactly these labels on its turnDelays.)

#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N>
struct VectorLabelsAttribute {
  std::array<std::string_view, N> Labels;

  template <class... S>
  constexpr explicit VectorLabelsAttribute(S... labels) : Labels{std::string_view(labels)...} {}
};

template <class... S>
VectorLabelsAttribute(S...) -> VectorLabelsAttribute<sizeof...(S)>;
