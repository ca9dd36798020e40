#pragma once

// Event names raised by the level loader.
struct EventsLoader {
  static constexpr const char* OnLevelLoaded = "ON_LEVEL_LOADED";
};
