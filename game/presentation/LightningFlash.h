#pragma once
// LightningFlash: the storm's flashes of light. While started with a look that has lightning,
// it sets the scene light (RenderSettings::Light) from the weather's light every frame, and at
// intervals drawn between the look's
// least and most seconds it flashes: a short flicker, then the bright flash fading out over
// the rest of the look's duration, the light at most `brightness` times the weather's. Timed
// in game time (paused with the game, faster at a higher battle speed); the intervals come
// from a WeatherNoise on the seed Start() was given.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/presentation/WeatherLook.h"
#include "game/presentation/WeatherNoise.h"

class LightningFlash : public engine::Component {
 public:
  void Start(const LightningLook& look, engine::Color light, std::uint32_t seed);
  void Stop();

  // The light's factor now: 1 between flashes, up to the look's brightness during one.
  float Brightness() const { return brightness; }
  int Flashes() const { return flashes; }
  // Game seconds until the next flash begins (0 while one is shown).
  float UntilNext() const { return until; }

  // The flash's strength `seconds` into a flash of `duration`, 0..1.
  static float Envelope(float seconds, float duration);

 protected:
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Show(float factor);

  LightningLook look;
  engine::Color light = engine::Color::White();
  WeatherNoise noise;
  bool running = false;
  float until = 0.0f;    // game seconds to the next flash
  float into = -1.0f;    // game seconds into the flash being shown; below 0: none
  float brightness = 1.0f;
  int flashes = 0;
};
