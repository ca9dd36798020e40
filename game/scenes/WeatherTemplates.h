#pragma once
// WeatherTemplates: the level weathers as pooled templates, one per kind of WeatherLayout
// ("Clear", "Overcast", "Rain", "Storm") and "Changeable", which draws one of the layout's
// changeable kinds each time its level loads. A level's weatherID names the pool entry its
// weather is taken from (LevelScene.json), and battle setup places it. Each template is a
// Weather with its looks, the rain streaks its rainiest look needs (unit boxes the shower
// scales, hidden until it rains) and, when a look has lightning, the flash.

#include <vector>

#include "framework/pool/PoolData.h"

namespace engine {
class ContentProblems;
}

class WeatherTemplates {
 public:
  static constexpr const char* Changeable = "Changeable";

  // The templates, and the WeatherLayout content type that they read.
  static void Register();

  // One problem per level whose weatherID names no weather: no entry of `pool`, an entry made
  // from a template that is no weather, or an id the game settings' weather ids leave out.
  static void CheckLevels(const std::vector<Core::Pool::PoolData>& pool, engine::ContentProblems& problems);
};
