#pragma once
// A side's colour scheme: its flag material and the palette that ships' skin mappers index.
// Materials are named render materials.
//   {"type": "PlayerSkinData", "name": "Blue", "flag": "FlagBlue", "materials": ["HullBlue", "DeckWood"]}

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

class PlayerSkinData : public engine::Asset {
 public:
  const std::string& Flag() const { return flag; }
  const std::vector<std::string>& Materials() const { return materials; }

  void Read(engine::ContentReader& reader) override;

  std::string flag;
  std::vector<std::string> materials;
};
