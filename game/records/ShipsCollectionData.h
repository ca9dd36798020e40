#pragma once
// One enemy fleet (a record inside LevelSettings): ship pool ids in creation order.

#include <string>
#include <vector>

class ShipsCollectionData {
 public:
  const std::vector<std::string>& Ships() const { return ships; }

  std::vector<std::string> ships;
};
