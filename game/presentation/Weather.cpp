/*
 * Applies one weather look and later undoes it, guided by two flags: `pending` marks a choice left
 * for the next update, and `applied` marks changes that OnDisable has to take back.
 */
#include "game/presentation/Weather.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/water/SceneWater.h"

const WeatherLook& Weather::Clear() {
  static const WeatherLook clear;
  return clear;
}

void Weather::OnEnable() { pending = !choices.empty(); }

void Weather::OnUpdate() {
  if (!pending) return;
  pending = false;
  chosen = choices.size() > 1 ? static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size()))) : 0;
  applied = true;
  Apply(choices[chosen]);
}

void Weather::OnDisable() {
  pending = false;
  // An object disabled before its first update has changed nothing and has saved no sky to
  // restore.
  if (!applied) return;
  applied = false;
  if (RainShower* shower = rain.Get()) shower->Stop();
  if (LightningFlash* flash = lightning.Get()) flash->Stop();
  if (engine::SceneWater* water = engine::SceneWater::Current()) water->SetSeaState({});
  engine::RenderSettings::SetLight(engine::Color::White());
  engine::RenderSettings::SetSkybox(environmentSky);
}

void Weather::Apply(const WeatherLook& look) {
  // Saved before the look replaces it, so that OnDisable can put it back.
  environmentSky = engine::RenderSettings::Skybox();
  if (!look.sky.empty()) engine::RenderSettings::SetSkybox(look.sky);
  engine::RenderSettings::SetLight(look.light);
  if (engine::SceneWater* water = engine::SceneWater::Current()) water->SetSeaState(look.sea);
  if (!look.Animated()) return;
  const std::uint32_t seed = engine::Random::NextUInt();
  if (RainShower* shower = rain.Get(); shower && look.rain.drops > 0) shower->Start(look.rain, seed);
  // The XOR gives the lightning a different seed from the rain while using up only one random
  // draw.
  if (LightningFlash* flash = lightning.Get(); flash && look.lightning.Enabled()) flash->Start(look.lightning, look.light, seed ^ 0x5F3759DFu);
}
