#pragma once
// The project's physics layer names, authored as content and applied once at start-up:
//   {"type": "LayerTable", "layers": [{"layer": 8, "name": "Ship"}, {"layer": 9, "name": "Cell"}]}
// Layers 0..7 keep their built-in names unless the table names them.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class LayerTable : public Asset {
 public:
  struct Entry {
    int layer = 0;
    std::string name;
  };

  // Writes the names into the engine's layer table.
  void Apply() const;

  void Read(ContentReader& reader) override;
  void Validate(ContentProblems& problems) const override;

  std::vector<Entry> layers;
};

}  // namespace engine
