/*
 * Loads layer names from content, reports bad entries and copies the names into Layers. Read fills
 * the list that Validate and Apply work from.
 */
#include "engine/physics/LayerTable.h"

#include "engine/assets/ContentReader.h"
#include "engine/physics/Layers.h"

namespace engine {

void LayerTable::Apply() const {
  for (const Entry& e : layers) Layers::SetName(e.layer, e.name);
}

void LayerTable::Read(ContentReader& reader) {
  reader.ReadObjects("layers", [this](ContentReader& r, std::size_t) {
    Entry e;
    // Bounded to 0..31 because Layers::SetName silently ignores a number outside that range.
    r.Read("layer", e.layer, 0, Layers::Count - 1);
    r.Read("name", e.name);
    r.Finish();
    layers.push_back(std::move(e));
  });
}

void LayerTable::Validate(ContentProblems& problems) const {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    std::string path = "/layers/" + std::to_string(i);
    if (layers[i].name.empty()) problems.Add(SourcePath(), path + "/name", "a layer needs a name");
    // Comparing only with earlier entries reports a clashing pair once, on the later one: layers
    // 8, 9, 8 give one problem, at /layers/2/layer.
    for (std::size_t j = 0; j < i; ++j) {
      if (layers[j].layer == layers[i].layer) problems.Add(SourcePath(), path + "/layer", "layer named twice");
      if (layers[j].name == layers[i].name) problems.Add(SourcePath(), path + "/name", "name used twice");
    }
  }
}

}  // namespace engine
