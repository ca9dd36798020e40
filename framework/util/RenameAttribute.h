#pragma once
// RenameAttribute: editor display descriptor that shows a field under another name. It
// changes nothing at run time; an inspector that shows the field reads it.
//
// Descriptors are static constexpr members next to the field they describe, named after the
// field with the suffix `Display`:
//
//   float speedMultiplier = 1.0f;
//   static constexpr RenameAttribute speedMultiplierDisplay{"Speed"};

#include <string_view>

struct RenameAttribute {
  std::string_view NewName;
  constexpr explicit RenameAttribute(std::string_view name) : NewName(name) {}
};
