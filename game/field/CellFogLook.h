#pragma once
// CellFogLook: shows the fog cover's mesh while its cell is covered and hides it once
// revealed (the cover's animation, for a renderer without animation clips). On the fog
// object, next to its CellFog.

#include "engine/core/Component.h"

class CellFog;

class CellFogLook : public engine::Component {
 protected:
  void OnCreate() override;

 private:
  void Show(CellFog* fog);
};
