#pragma once

// Event names raised by touch input.
struct EventsInput {
  static constexpr const char* OnInput = "ON_INPUT";
};
