#pragma once
// A list of object-pool ids (the ship catalogue's kinds, the catalogue lists of GameSettings).
//   {"type": "PoolIDCollection", "name": "Ships", "ids": ["Boat1", "Boat2"]}

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

class PoolIDCollection : public engine::Asset {
 public:
  const std::vector<std::string>& IDs() const { return ids; }

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

  std::vector<std::string> ids;
};
