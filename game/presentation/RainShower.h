#pragma once
// RainShower: rain as thin streaks falling through a box over the sea that the main camera
// looks at (centred where the camera's forward meets the sea, the sea level being the
// shower's own height). The streaks are the renderers given to SetDrops, each a unit plane
// (its local y its face, z its length) that the shower stretches along the fall and turns to
// face the camera, so it is lit as brightly as the sea's own faces. They are made once with
// the weather object (so they come and go with it through the object pool) and drawn in the
// frame's mesh batch; a streak that reaches the sea is recycled to the top of the box at a
// new spot, and one the box has moved away from (the camera swung) wraps to its other side.
//
// The shower's object must be neither turned nor scaled (a weather object is placed at its
// spot at unit scale): a streak's local pose is its world pose offset by the object's place,
// which keeps a frame's moves to plain local writes.
//
// Start() sets the look and scatters the streaks through the box; Stop() or disabling hides
// them. Motion is in game time (paused with the game, faster at a higher battle speed).
// Spots come from a WeatherNoise on the seed Start() was given. A steady frame allocates
// nothing.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/presentation/WeatherLook.h"
#include "game/presentation/WeatherNoise.h"

class RainShower : public engine::Component {
 public:
  // The streaks' renderers, hidden until a shower starts; at most their count falls at once.
  void SetDrops(std::vector<engine::Ref<engine::Renderer>> renderers);
  void Start(const RainLook& look, std::uint32_t seed);
  void Stop();

  bool Raining() const { return raining; }
  int DropCount() const { return static_cast<int>(drops.size()); }
  // Streaks falling now.
  int FallingDrops() const;
  // Streaks that reached the sea and fell again since Start().
  int Recycled() const { return recycled; }
  const engine::Renderer* DropRenderer(int i) const { return drops[static_cast<std::size_t>(i)].Get(); }
  // Where the box is centred now (its bottom face's centre), world units.
  engine::Vector3 Centre() const { return centre; }

 protected:
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct Streak {
    engine::Vector3 position;
    bool falling = false;
  };

  engine::Vector3 ViewCentre() const;
  void FaceCamera();
  engine::Vector3 SpotAbove(float height);
  float Wrapped(float value, float centre, float size) const;
  void Place(const Streak& drop, engine::Renderer& renderer, engine::Vector3 origin) const;
  void Hide();

  std::vector<engine::Ref<engine::Renderer>> drops;
  std::vector<Streak> states;
  RainLook look;
  WeatherNoise noise;
  engine::Vector3 centre;
  engine::Vector3 facing;  // the camera forward the streaks were last turned to
  bool raining = false;
  int recycled = 0;
};
