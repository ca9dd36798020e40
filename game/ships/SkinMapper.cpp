/*
 * Keeps its own list of the renderer's material names, changes the mapped entries in place and
 * hands the whole list back.
 */
#include "game/ships/SkinMapper.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

void SkinMapper::OnCreate() {
  renderer = GetSceneObject().GetComponent<engine::Renderer>();
  materials = renderer ? renderer->Materials() : std::vector<std::string>{};
}

void SkinMapper::Map(const PlayerSkinData* skin) {
  if (!skin) return;
  const std::vector<std::string>& palette = skin->Materials();
  for (std::size_t i = 0; i < mapping.size() && i < materials.size(); ++i) {
    int index = mapping[i];
    if (index < 0 || static_cast<std::size_t>(index) >= palette.size()) continue;
    // Overwrites the stored name, so a slot that a later skin cannot fill keeps the previous
    // skin's material, not the one from creation.
    materials[i] = palette[static_cast<std::size_t>(index)];
  }
  if (renderer) renderer->SetMaterials(materials);
  currentSkin = skin;
}

void SkinMapper::Reset() {
  // Looks the renderer up when OnCreate has not stored it yet.
  engine::Renderer* own = renderer ? renderer.Get() : GetSceneObject().GetComponent<engine::Renderer>();
  mapping.assign(own ? static_cast<std::size_t>(own->MaterialCount()) : 0, -1);
}
