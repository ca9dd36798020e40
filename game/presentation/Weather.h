#pragma once
// Weather: the level's weather object (the root of every weather template, placed by battle
// setup from the level's weatherID). At its first frame after its object became active (so
// not for the moment a pool makes a copy active before putting it away) it takes one of its
// `choices`: the only one, or, for a changeable weather, one drawn from the engine's random
// source (so a seed gives the same weather each time). It then sets the sky material, the
// scene light and the sea state of the scene's water (the waves drawn and the waves the ships
// float on) and starts its rain and lightning, which draw on one seed taken from the random
// source, only when the look has either. Going inactive (back to the pool, the level's end)
// puts the sky back, the light to white and the sea to calm, and stops the rain.
//
// `rain` and `lightning` are on the weather's own object, set by the template; either may be
// null when no choice needs it. Leaves out sound.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/LightningFlash.h"
#include "game/presentation/RainShower.h"
#include "game/presentation/WeatherLook.h"

class Weather : public engine::Component {
 public:
  std::vector<WeatherLook> choices;
  engine::Ref<RainShower> rain;
  engine::Ref<LightningFlash> lightning;

  // The look in effect; the clear look while inactive.
  const WeatherLook& Look() const { return applied ? choices[chosen] : Clear(); }

  static const WeatherLook& Clear();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Apply(const WeatherLook& look);

  std::size_t chosen = 0;
  bool pending = false;
  bool applied = false;
  std::string environmentSky;
};
