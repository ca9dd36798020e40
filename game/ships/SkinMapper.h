#pragma once
// SkinMapper: recolours one renderer of a ship's look for its side. `mapping` gives, per
// material slot of the renderer, the index into the skin's materials, or -1 to keep the
// slot. At creation it takes its renderer and that renderer's material names; Map(skin)
// rewrites the mapped slots and gives the renderer the whole list. Indices outside the
// skin's list keep their slot too.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/records/PlayerSkinData.h"

namespace engine {
class Renderer;
}

class SkinMapper : public engine::Component {
 public:
  void Map(const PlayerSkinData* skin);
  // One -1 per material slot of the renderer (the editor's reset).
  void Reset();

  const PlayerSkinData* CurrentSkin() const { return currentSkin.Get(); }
  const std::vector<std::string>& Materials() const { return materials; }

  std::vector<int> mapping;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Renderer> renderer;
  std::vector<std::string> materials;
  engine::Ref<const PlayerSkinData> currentSkin;
};
