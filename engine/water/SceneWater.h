#pragma once
// SceneWater: holds the scene's WaterSurface on a scene object, so the level's environment
// can answer wave queries (a ship floating on the waves asks for the displacement at its
// bow and stern every frame). The surface is authored in `surface` (flat until waves are
// added). Time is game time (Time::GameTime()), so waves stop while the game is paused.
//
// SceneWater::Current() is the first SceneWater, in the order they were enabled, that is
// enabled on an active object; the static queries read it and give a flat sea (zero) when
// there is none. Leaves out drawing (the renderer reads `surface` for its vertex waves).
//
// SetSeaState roughens the sea in place: `surface` becomes the calm surface under the state,
// so the drawn waves and the waves the ships float on change together. The calm surface is
// the one `surface` held at the first SetSeaState since it was last calm; setting the calm
// state (SeaState{}) puts it back. Author `surface` before roughening it.

#include "engine/core/Component.h"
#include "engine/water/SeaState.h"
#include "engine/water/WaterSurface.h"

namespace engine {

class SceneWater : public Component {
 public:
  WaterSurface surface;

  // Offset of the surface point resting at `worldPosition`, now.
  Vector3 Displacement(Vector3 worldPosition) const;
  // Height offset of the surface directly above (x, z), now.
  float HeightAt(float x, float z) const;

  void SetSeaState(const SeaState& state);
  const SeaState& CurrentSeaState() const { return seaState; }

  static SceneWater* Current();
  static Vector3 DisplacementAt(Vector3 worldPosition);
  static float HeightAtPoint(float x, float z);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  WaterSurface calm;
  SeaState seaState;
};

}  // namespace engine
