/*
 * Turns authored part entries into mesh parts under a scene object. ReadList passes each array
 * entry to the private Read, which reports an empty name, an empty material or an unknown mesh to
 * the reader; AddTo later builds one part from the stored values.
 */
#include "game/scenes/MeshPartLayout.h"

#include "engine/render/BuiltInMeshes.h"
#include "engine/render/MeshPart.h"
#include "game/scenes/LayoutReading.h"

void MeshPartLayout::AddTo(engine::SceneObject& parent) const {
  engine::AddMeshPart(parent, name, position, size, material, mesh);
}

void MeshPartLayout::ReadList(engine::ContentReader& reader, std::string_view key, std::vector<MeshPartLayout>& out) {
  if (!reader.Has(key)) return;
  // Gathered apart from `out`, so the authored parts replace the defaults instead of following
  // them. An empty array leaves `out` empty.
  std::vector<MeshPartLayout> parts;
  reader.ReadObjects(key, [&parts](engine::ContentReader& r, std::size_t) {
    MeshPartLayout part;
    part.Read(r);
    parts.push_back(std::move(part));
  });
  out = std::move(parts);
}

void MeshPartLayout::Read(engine::ContentReader& reader) {
  reader.Read("name", name);
  if (name.empty()) reader.Problem("name", "a part needs a name");
  reader.Read("position", position);
  LayoutReading::ReadPositiveSize(reader, "size", size);
  reader.Read("material", material);
  if (material.empty()) reader.Problem("material", "a part needs a material name");
  reader.Read("mesh", mesh);
  if (!engine::IsBuiltInMeshName(mesh)) {
    reader.Problem("mesh", "unknown mesh \"" + mesh + "\" (expected one of: " + engine::BuiltInMeshNames() + ")");
  }
  reader.Finish();
}
