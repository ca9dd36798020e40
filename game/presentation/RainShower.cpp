#include "game/presentation/RainShower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void RainShower::SetDrops(std::vector<engine::Ref<engine::Renderer>> renderers) {
  drops = std::move(renderers);
  states.assign(drops.size(), Streak{});
  Hide();
}

void RainShower::Start(const RainLook& wanted, std::uint32_t seed) {
  look = wanted;
  noise = WeatherNoise(seed);
  recycled = 0;
  raining = true;
  centre = ViewCentre();
  facing = {};
  const auto falling = static_cast<std::size_t>(std::clamp(look.drops, 0, DropCount()));
  for (std::size_t i = 0; i < states.size(); ++i) {
    engine::Renderer* r = drops[i].Get();
    if (!r) continue;
    states[i].falling = i < falling;
    r->SetEnabled(states[i].falling);
    if (!states[i].falling) continue;
    r->SetInstanceColor(look.color);
    states[i].position = SpotAbove(noise.Range(0.0f, look.area.y));
    Place(states[i], *r, GetTransform().Position());
  }
  FaceCamera();
}

void RainShower::Stop() {
  raining = false;
  Hide();
}

int RainShower::FallingDrops() const {
  return static_cast<int>(std::count_if(states.begin(), states.end(), [](const Streak& d) { return d.falling; }));
}

void RainShower::OnDisable() { Stop(); }

void RainShower::OnUpdate() {
  if (!raining) return;
  const float dt = engine::Time::DeltaTime();
  centre = ViewCentre();
  FaceCamera();
  const engine::Vector3 origin = GetTransform().Position();
  const engine::Vector3 step = engine::Vector3{look.wind.x, -look.fallSpeed, look.wind.y} * dt;
  for (std::size_t i = 0; i < states.size(); ++i) {
    Streak& d = states[i];
    engine::Renderer* r = drops[i].Get();
    if (!d.falling || !r) continue;
    d.position += step;
    if (d.position.y < centre.y) {
      d.position = SpotAbove(look.area.y + d.position.y - centre.y);
      ++recycled;
    }
    d.position.x = Wrapped(d.position.x, centre.x, look.area.x);
    d.position.z = Wrapped(d.position.z, centre.z, look.area.z);
    Place(d, *r, origin);
  }
}

// Where the camera's forward meets the shower's sea level; straight below the camera when it
// looks level or up, and below the shower itself without a camera.
engine::Vector3 RainShower::ViewCentre() const {
  const float sea = GetTransform().Position().y;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return GetTransform().Position();
  const engine::Transform& eye = camera->GetTransform();
  const engine::Vector3 from = eye.Position();
  const engine::Vector3 forward = eye.Forward();
  if (forward.y > -0.05f) return {from.x, sea, from.z};
  const float along = (sea - from.y) / forward.y;
  return {from.x + forward.x * along, sea, from.z + forward.z * along};
}

// Turns every streak to the camera when the camera has turned since the last time. A streak
// lies along the part of the fall across the view, which the screen shows as the fall itself,
// and faces the camera square; its length is the fall's length as seen across the view.
void RainShower::FaceCamera() {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vector3 view = camera ? camera->GetTransform().Forward() : engine::Vector3{0, -1, 0};
  if ((view - facing).SqrMagnitude() < 1e-6f) return;
  facing = view;
  const engine::Vector3 fall = engine::Vector3{look.wind.x, -look.fallSpeed, look.wind.y}.Normalized();
  engine::Vector3 across = fall - view * engine::Vector3::Dot(fall, view);
  const float seen = across.Magnitude();
  if (seen < 1e-3f) across = engine::Vector3::Cross(view, engine::Vector3{1, 0, 0});
  const engine::Quaternion turn = engine::Quaternion::LookRotation(across.Normalized(), -view);
  const engine::Vector3 size{look.streak.x, 1.0f, look.streak.y * std::max(seen, 0.05f)};
  for (std::size_t i = 0; i < states.size(); ++i) {
    engine::Renderer* r = drops[i].Get();
    if (!states[i].falling || !r) continue;
    r->GetTransform().SetLocalRotation(turn);
    r->GetTransform().SetLocalScale(size);
  }
}

engine::Vector3 RainShower::SpotAbove(float height) {
  const float x = centre.x + (noise.Next() - 0.5f) * look.area.x;
  const float z = centre.z + (noise.Next() - 0.5f) * look.area.z;
  return {x, centre.y + std::max(height, 0.0f), z};
}

// Only a value outside the box moves, so a still streak keeps its place to the bit.
float RainShower::Wrapped(float value, float middle, float size) const {
  if (size <= 0.0f) return middle;
  if (std::abs(value - middle) <= 0.5f * size) return value;
  const float offset = value - middle + 0.5f * size;
  return middle - 0.5f * size + (offset - std::floor(offset / size) * size);
}

void RainShower::Place(const Streak& drop, engine::Renderer& renderer, engine::Vector3 origin) const {
  renderer.GetTransform().SetLocalPosition(drop.position - origin);
}

void RainShower::Hide() {
  for (std::size_t i = 0; i < states.size(); ++i) {
    states[i].falling = false;
    if (engine::Renderer* r = drops[i].Get()) r->SetEnabled(false);
  }
}
