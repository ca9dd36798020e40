#pragma once
// The level the battle benchmarks play: the catalogue's level with the biggest field, and
// among those the most enemy ships, with its largest enemy fleet written as a stored player
// fleet (so the human side fights with as many ships as the opponent). Needs the content loaded.

#include <string>

namespace bench {

struct LevelChoice {
  std::string scene;
  int cells = 0;
  int ships = 0;
  std::string fleet;
};

LevelChoice LargestLevel();

}  // namespace bench
