#pragma once
// WeatherLook: what one kind of weather does to the level, as data (authored in
// WeatherLayout, applied by Weather). Every value has the clear weather's default: no sky
// change, white light, a calm sea, no rain, no lightning. World units, seconds.

#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/water/SeaState.h"

// Rain as streaks falling through a box that follows the main camera's view of the sea.
struct RainLook {
  int drops = 0;                         // streaks falling at once; 0: no rain
  float fallSpeed = 12.0f;               // world units per second, downward
  engine::Vector2 wind{0.0f, 0.0f};      // world units per second along x and z
  engine::Vector3 area{18.0f, 9.0f, 22.0f};  // the box's width (x), height (y) and depth (z)
  engine::Vector2 streak{0.04f, 0.8f};   // a streak's thickness and length
  engine::Color color{0.78f, 0.84f, 0.9f};
  bool operator==(const RainLook&) const = default;
};

// Flashes of the scene light at intervals drawn between interval.x and interval.y seconds.
struct LightningLook {
  engine::Vector2 interval{0.0f, 0.0f};  // 0 at most: no lightning
  float duration = 0.45f;                // seconds of one flash
  float brightness = 1.8f;               // the light's factor at the flash's peak, 1..4

  bool Enabled() const { return interval.y > 0.0f; }
  bool operator==(const LightningLook&) const = default;
};

struct WeatherLook {
  std::string name = "Clear";
  std::string sky;                       // the sky material; empty keeps the environment's
  engine::Color light = engine::Color::White();  // the scene light (RenderSettings::Light)
  engine::SeaState sea;
  RainLook rain;
  LightningLook lightning;

  // Rain or lightning: something that draws on the weather's random seed.
  bool Animated() const { return rain.drops > 0 || lightning.Enabled(); }
  bool operator==(const WeatherLook&) const = default;
};
