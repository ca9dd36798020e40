#pragma once
// FlagController: puts a side's flag material (a material name, PlayerSkinData::Flag) on
// its own renderer, taken at creation.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

class FlagController : public engine::Component {
 public:
  void Apply(const std::string& flag);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Renderer> renderer;
};
