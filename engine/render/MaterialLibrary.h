#pragma once
// MaterialLibrary: an authored table of flat material colours, looked up by material name
// (Renderer::material and its slots, RenderSettings::Skybox()). Content form:
//   {"type": "MaterialLibrary", "materials": [{"name": "HullBlue", "color": [0.1, 0.3, 0.8, 1]}]}
// A colour is three or four channels in 0..1 (alpha defaults to 1). An entry may name a
// surface: "flat" (the default, the colour lit as it is) or "mist" (a drifting cloud over
// the colour, lighter on top, with a darker rim along the mesh's edges). Leaves out
// textures and per-material lighting.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/Color.h"

namespace engine {

enum class MaterialSurface { Flat, Mist };

struct MaterialEntry {
  std::string name;
  Color color = Color::White();
  MaterialSurface surface = MaterialSurface::Flat;
};

class MaterialLibrary : public Asset {
 public:
  std::vector<MaterialEntry> materials;

  // The entry with this name, or null.
  const MaterialEntry* Find(const std::string& name) const;

  void Read(ContentReader& reader) override;
  void Validate(ContentProblems& problems) const override;
};

}  // namespace engine
