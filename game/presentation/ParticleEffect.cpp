#include "game/presentation/ParticleEffect.h"

#include <algorithm>
#include <cmath>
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
engine::Vector3 DrawDirection(ParticleNoise& noise, float spread) {
  float tilt = noise.Range(0.0f, spread) * engine::Mathf::DegToRad;
  float turn = noise.Range(0.0f, 360.0f) * engine::Mathf::DegToRad;
  return {std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
}

}  // namespace

void ParticleEffect::Play(bool withChildren) {
  if (!withChildren) {
    StartSelf();
    return;
  }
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
  return loop || engine::Time::GameTime() - startTime < duration;
}

int ParticleEffect::LiveParticles() const {
  return static_cast<int>(std::count_if(states.begin(), states.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleEffect::SetParticles(std::vector<engine::Ref<engine::Renderer>> renderers) {
  particles = std::move(renderers);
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
  noise = ParticleNoise(engine::Random::NextUInt());
  emitDebt = 0.0f;
  ++playCount;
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
    p.velocity = DrawDirection(noise, settings.spread) * noise.Range(settings.speed.x, settings.speed.y);
    if (engine::Renderer* r = particles[i].Get()) {
      r->SetEnabled(true);
      Advance(p, *r, 0.0f);
    }
    return;
  }
}

void ParticleEffect::OnUpdate() {
  const float dt = engine::Time::DeltaTime();
  if (IsPlaying() && settings.rate > 0.0f) {
    emitDebt += settings.rate * dt;
    for (; emitDebt >= 1.0f; emitDebt -= 1.0f) Emit();
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    engine::Renderer* r = particles[i].Get();
    if (states[i].alive && r) Advance(states[i], *r, dt);
  }
}

void ParticleEffect::Advance(Particle& p, engine::Renderer& renderer, float dt) {
  p.age += dt;
  if (p.age >= settings.lifetime) {
    p.alive = false;
    renderer.SetEnabled(false);
    return;
  }
  p.velocity.y -= settings.gravity * dt;
  p.position += p.velocity * dt;
  float t = settings.lifetime > 0.0f ? p.age / settings.lifetime : 1.0f;
  float size = settings.size.x + (settings.size.y - settings.size.x) * t;
  engine::Transform& look = renderer.GetTransform();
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
