/*
 * Alternates between two timers: until counts down to the next flash, then into counts up through
 * it, with a negative into marking the wait. Start must come first, as it sets the look, the base
 * light and the first interval; updates do nothing until then.
 */
#include "game/presentation/LightningFlash.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace {

constexpr float kFlickerEnd = 0.06f;   // seconds: the first, faint flicker
constexpr float kFlashStart = 0.11f;   // seconds: the bright flash
constexpr float kFlicker = 0.45f;      // the flicker's strength against the flash's

}  // namespace

void LightningFlash::Start(const LightningLook& wanted, engine::Color weatherLight, std::uint32_t seed) {
  look = wanted;
  light = weatherLight;
  noise = WeatherNoise(seed);
  flashes = 0;
  into = -1.0f;
  running = look.Enabled();
  until = running ? noise.Range(look.interval.x, look.interval.y) : 0.0f;
  brightness = 1.0f;
}

void LightningFlash::Stop() {
  running = false;
  into = -1.0f;
  brightness = 1.0f;
}

float LightningFlash::Envelope(float t, float duration) {
  if (t < 0.0f || t >= duration) return 0.0f;
  // A triangle: 0 at the start, 0.45 at 0.03 s, back to 0 at 0.06 s.
  if (t < kFlickerEnd) return kFlicker * (1.0f - std::abs(2.0f * t / kFlickerEnd - 1.0f));
  // Dark gap before the bright flash. A duration of 0.11 s or less has the flicker alone, which
  // also keeps the divisor below above zero.
  if (t < kFlashStart || duration <= kFlashStart) return 0.0f;
  const float fade = 1.0f - (t - kFlashStart) / (duration - kFlashStart);
  // Squaring makes the light drop quickly at first: halfway through the fade it is at 0.25.
  return fade * fade;
}

void LightningFlash::OnDisable() { Stop(); }

void LightningFlash::OnUpdate() {
  if (!running) return;
  const float dt = engine::Time::DeltaTime();
  if (into >= 0.0f) {
    into += dt;
    if (into >= look.duration) {
      into = -1.0f;
      until = noise.Range(look.interval.x, look.interval.y);
    }
  } else {
    until -= dt;
    if (until <= 0.0f) {
      // The overshoot counts as time already spent in the flash: until at -0.01 starts it 0.01 s
      // in.
      into = -until;
      until = 0.0f;
      ++flashes;
    }
  }
  // A look brightness of 3 at strength 0.45 gives a factor of 1.9.
  Show(into >= 0.0f ? 1.0f + (look.brightness - 1.0f) * Envelope(into, look.duration) : 1.0f);
}

void LightningFlash::Show(float factor) {
  brightness = factor;
  engine::RenderSettings::SetLight({light.r * factor, light.g * factor, light.b * factor, 1.0f});
}
