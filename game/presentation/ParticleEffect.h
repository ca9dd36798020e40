#pragma once
// ParticleEffect: a particle effect on a scene object. Play() starts it, for `duration`
// seconds of game time or until Stop() when it loops; with children, every ParticleEffect
// under its object starts or stops too. Disabling the component (its object going back to a
// pool, say) stops it and clears its particles.
//
// Its particles are the renderers in `particles`, set by the template (each on an object of
// its own, usually a child of the effect's object, drawn only while its particle lives):
// they are emitted at the effect object's world position, `settings.count` at once when a
// play starts without a rate, or `settings.rate` per second while it plays. Each flies off
// within `spread` degrees of world up at a speed drawn from `speed`, falls with `gravity`
// (negative: rises, as smoke does), grows or shrinks from `size.x` to `size.y` and turns from
// `startColor` to `endColor` (its renderer's instance colour) over `lifetime` seconds of
// game time. With worldSpace, positions are world positions, so a moving emitter (a
// projectile) leaves a trail; without it they are local positions of the effect's object,
// whose children the particles must then be, so the particles ride along with it (fire on a
// bobbing ship) and never need the inverse of a parent scaled to nothing (a ship hidden
// under fog).
// Directions and speeds are drawn when a particle is emitted: a burst's (no rate) from the
// engine's random source, the same number of draws for every play; a rate's from the play's
// own generator, seeded from the game's seed, the play's number and the effect's position
// without a draw, because how many particles a rate emits depends on how long the play runs
// (which a skipped volley shortens) and the game's later draws must not. The same seed gives
// the same particles. A steady frame allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Color.h"

// A small generator of its own (xorshift32) for the particles of one play of a rate.
class ParticleNoise {
 public:
  explicit ParticleNoise(std::uint32_t seed = 1) : state(seed ? seed : 0x9E3779B9u) {}
  // Float in [low, high].
  float Range(float low, float high) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return low + (high - low) * static_cast<float>(state >> 8) * (1.0f / 16777215.0f);
  }

 private:
  std::uint32_t state;
};

struct ParticleSettings {
  int count = 0;           // particles at once at the start of a play when rate is 0
  float rate = 0.0f;       // particles per second while playing; 0: one burst
  float lifetime = 0.8f;   // seconds
  engine::Vector2 speed{2.0f, 4.0f};  // world units per second, least and most
  float spread = 30.0f;    // degrees off world up
  float gravity = 9.8f;    // world units per second squared, downward
  engine::Vector2 size{0.3f, 0.05f};  // world units at birth and at death
  engine::Color startColor = engine::Color::White();
  engine::Color endColor = engine::Color::White();
  bool worldSpace = true;
  bool operator==(const ParticleSettings&) const = default;
};

class ParticleEffect : public engine::Component {
 public:
  float duration = 1.0f;  // seconds of one play-through: the effect's main duration
  bool loop = false;
  bool playOnEnable = false;  // plays whenever its object becomes active (a projectile's trail)
  ParticleSettings settings;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool IsPlaying() const;
  // Times Play() has started this effect.
  int PlayCount() const { return playCount; }
  // Particles alive now.
  int LiveParticles() const;

  // The particles' renderers; sets aside one particle state per renderer.
  void SetParticles(std::vector<engine::Ref<engine::Renderer>> renderers);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct Particle {
    engine::Vector3 position;
    engine::Vector3 velocity;
    float age = 0.0f;
    bool alive = false;
  };

  void StartSelf();
  void Emit();
  void Advance(Particle& particle, engine::Renderer& renderer, float dt);
  void ClearParticles();

  std::vector<engine::Ref<engine::Renderer>> particles;
  ParticleNoise noise;
  std::vector<Particle> states;
  float emitDebt = 0.0f;  // particles owed to the rate, carried between frames
  bool playing = false;
  float startTime = 0.0f;
  int playCount = 0;
};
