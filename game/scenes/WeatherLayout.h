#pragma once
// WeatherLayout: the looks of the level weathers, authored as content/Game/Layout/WeatherLayout.json:
//   {"type": "WeatherLayout", "name": "WeatherLayout",
//    "kinds": [{"name": "Rain", "sky": "SkyRain", "light": [0.8, 0.82, 0.88],
//               "sea": {"amplitude": 1.5, "steepness": 1.2, "speed": 1.2},
//               "rain": {"drops": 60, "fallSpeed": 14, "wind": [2, 0.5], "area": [18, 9, 22],
//                        "streak": [0.04, 0.8], "color": [0.78, 0.84, 0.9]},
//               "lightning": {"interval": [5, 12], "duration": 0.45, "brightness": 1.8}}, ...],
//    "changeable": ["Overcast", "Rain", "Storm"]}
// A kind is one of KindNames(); what a kind leaves out keeps its built-in value (below, in
// the source), and a kind the file leaves out keeps its built-in look. "changeable" lists the
// kinds a changeable weather draws from when its level loads, each equally likely. Units as
// WeatherLook's. The sky names a material of the content's material libraries.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/presentation/WeatherLook.h"

class WeatherLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "WeatherLayout";

  // Clear, Overcast, Rain and Storm: the kinds the game makes weather templates of.
  static const std::vector<std::string_view>& KindNames();

  WeatherLayout();

  // The look of a kind of KindNames(), null for another name.
  const WeatherLook* Find(std::string_view kind) const;

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

  std::vector<WeatherLook> kinds;  // one per KindNames() entry, in that order
  std::vector<std::string> changeable{"Overcast", "Rain", "Storm"};

 private:
  void ReadKind(engine::ContentReader& reader, std::size_t index, std::vector<std::string>& seen);

  std::vector<std::string> skyPaths;  // per kind, the JSON path of its authored sky ("" when built in)
};
