#pragma once
// CharacterPose: makes a character's animation states visible on its plain meshes. Each frame
// it poses `body` (a child transform) from the Animator on its own object: the state's name
// picks a pose (the first entry of Poses() whose prefix starts the name; rest when none), and
// the time in the state moves it: a hop of `hop` world units (|sin| of two hops a second), a
// lean of `lean` degrees about x, a sway of `sway` degrees about y (one swing a second).
// The body's local position at creation is its rest.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

class CharacterPose : public engine::Component {
 public:
  struct Pose {
    std::string_view prefix;
    float hop = 0.0f;    // world units
    float lean = 0.0f;   // degrees
    float sway = 0.0f;   // degrees
  };

  engine::Ref<engine::Transform> body;

  static const std::vector<Pose>& Poses();
  static Pose PoseOf(std::string_view stateName);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Vector3 rest;
};
