/*
 * Simulates particles on a fixed set of renderers, with states[i] belonging to particles[i].
 * StartSelf begins a play and, without a rate, emits the whole burst at once; with a rate OnUpdate
 * emits over time. Advance then ages, moves and draws each live particle until its lifetime ends.
 * Stopping only ends emission, so live particles fly on, while disabling the component clears
 * them.
 */
#include "game/presentation/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A direction within `spread` degrees of world up, uniform in angle about the axis.
template <class Draw>
engine::Vector3 DrawDirection(Draw& draw, float spread) {
  // The tilt is uniform in angle, not in area, so directions gather near the axis. A spread of 0
  // gives straight up, 90 the upper half sphere.
  float tilt = draw(0.0f, spread) * engine::Mathf::DegToRad;
  float turn = draw(0.0f, 360.0f) * engine::Mathf::DegToRad;
  return {std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
}

// Every step can be undone, so different inputs give different results, and neighbouring play
// counts end up with unrelated seeds.
std::uint64_t Mix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  // Copying the bytes reads the float's bits without breaking the aliasing rules.
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

void ParticleEffect::Play(bool withChildren) {
  if (!withChildren) {
    StartSelf();
    return;
  }
  // Calls StartSelf rather than Play(true), which would start nested effects again for each
  // ancestor.
  for (ParticleEffect* effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>(true)) effect->StartSelf();
}

void ParticleEffect::Stop(bool withChildren) {
  if (!withChildren) {
    playing = false;
    return;
  }
  for (ParticleEffect* effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>(true)) effect->playing = false;
}

bool ParticleEffect::IsPlaying() const {
  if (!playing) return false;
  // An effect without loop that started at game time 10 with duration 2 counts as playing until
  // 12, though its particles may live longer.
  return loop || engine::Time::GameTime() - startTime < duration;
}

int ParticleEffect::LiveParticles() const {
  return static_cast<int>(std::count_if(states.begin(), states.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleEffect::SetParticles(std::vector<engine::Ref<engine::Renderer>> renderers) {
  particles = std::move(renderers);
  // Both lists must keep the same length, since the loops index them together.
  states.assign(particles.size(), Particle{});
  ClearParticles();
}

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play(false);
}

void ParticleEffect::OnDisable() {
  playing = false;
  ClearParticles();
}

void ParticleEffect::StartSelf() {
  playing = true;
  startTime = engine::Time::GameTime();
  // Leftover emission from the previous play is dropped, but particles still alive are kept, so a
  // replay has only the free ones to use.
  emitDebt = 0.0f;
  ++playCount;
  const engine::Vector3 at = GetTransform().Position();
  // Game seed, play count and position all enter the seed, so repeated plays and effects in
  // different places get different sequences.
  std::uint64_t seed = Mix64(engine::Random::CurrentSeed() ^ static_cast<std::uint64_t>(playCount));
  seed = Mix64(seed ^ BitsOf(at.x) ^ (static_cast<std::uint64_t>(BitsOf(at.z)) << 32) ^ BitsOf(at.y));
  noise = ParticleNoise(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
  if (settings.rate <= 0.0f) {
    for (int i = 0; i < settings.count; ++i) Emit();
  }
}

// Takes the first particle not alive; none is emitted while all of them live.
void ParticleEffect::Emit() {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].alive) continue;
    Particle& p = states[i];
    p.alive = true;
    p.age = 0.0f;
    p.position = settings.worldSpace ? GetTransform().Position() : engine::Vector3{};
    // A burst takes its draws from the game's source, as many for every play; a rate's
    // emissions follow the play's length, so they draw from the play's own generator.
    auto draw = [this](float low, float high) {
      return settings.rate > 0.0f ? noise.Range(low, high) : engine::Random::Range(low, high);
    };
    p.velocity = DrawDirection(draw, settings.spread) * draw(settings.speed.x, settings.speed.y);
    if (engine::Renderer* r = particles[i].Get()) {
      r->SetEnabled(true);
      // A zero step places, sizes and colours the renderer at once. It comes after enabling
      // because Advance switches the renderer off again when the lifetime is 0.
      Advance(p, *r, 0.0f);
    }
    return;
  }
}

void ParticleEffect::OnUpdate() {
  const float dt = engine::Time::DeltaTime();
  if (IsPlaying() && settings.rate > 0.0f) {
    // The fraction carries over between frames: a rate of 20 over 0.13 s adds 2.6, which emits two
    // particles and leaves 0.6.
    emitDebt += settings.rate * dt;
    for (; emitDebt >= 1.0f; emitDebt -= 1.0f) Emit();
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (!states[i].alive) continue;
    if (engine::Renderer* r = particles[i].Get()) Advance(states[i], *r, dt);
  }
}

void ParticleEffect::Advance(Particle& p, engine::Renderer& renderer, float dt) {
  p.age += dt;
  if (p.age >= settings.lifetime) {
    p.alive = false;
    renderer.SetEnabled(false);
    return;
  }
  // Velocity changes before position, so this frame's gravity already affects this frame's move.
  p.velocity.y -= settings.gravity * dt;
  p.position += p.velocity * dt;
  // With lifetime 2 and age 0.5, t is 0.25, and a size going from 1 to 0 is then 0.75. The expiry
  // check above keeps t below 1, so Mix does not run past the end colour.
  float t = settings.lifetime > 0.0f ? p.age / settings.lifetime : 1.0f;
  float size = settings.size.x + (settings.size.y - settings.size.x) * t;
  engine::Transform& look = renderer.GetTransform();
  // A world position stays behind when the emitter moves; a local one is carried along with the
  // renderer's parent.
  if (settings.worldSpace) {
    look.SetPosition(p.position);
  } else {
    look.SetLocalPosition(p.position);
  }
  look.SetLocalScale(engine::Vector3::One() * std::max(size, 0.0f));
  renderer.SetInstanceColor(Mix(settings.startColor, settings.endColor, t));
}

void ParticleEffect::ClearParticles() {
  for (std::size_t i = 0; i < states.size(); ++i) {
    states[i].alive = false;
    if (engine::Renderer* r = particles[i].Get()) r->SetEnabled(false);
  }
}
