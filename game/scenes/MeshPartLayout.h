#pragma once
// One authored mesh part of an object template (an island, a palm, the captain's hat):
//   {"name": "IslandWest", "position": [-16, 0, -8], "size": [6, 1.5, 9], "material": "Sand", "mesh": "Cylinder"}
// Positions are local to the template's root and sizes are the mesh's box, both in world
// units; the material is a name of the material library, the mesh a built-in mesh name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentReader.h"
#include "engine/core/Vector3.h"

namespace engine {
class SceneObject;
}

struct MeshPartLayout {
  std::string name;
  engine::Vector3 position;
  engine::Vector3 size{1, 1, 1};
  std::string material;
  std::string mesh = "Box";

  // Creates the part under `parent`.
  void AddTo(engine::SceneObject& parent) const;

  // An array of parts under `key`; when given, it replaces `out` as a whole.
  static void ReadList(engine::ContentReader& reader, std::string_view key, std::vector<MeshPartLayout>& out);

  bool operator==(const MeshPartLayout&) const = default;

 private:
  void Read(engine::ContentReader& reader);
};
