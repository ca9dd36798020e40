/*
 * Turns the animator's current state into offsets on the body part, computed afresh from the
 * stored rest each frame so that nothing accumulates.
 */
#include "game/presentation/CharacterPose.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"

const std::vector<CharacterPose::Pose>& CharacterPose::Poses() {
  static const std::vector<Pose> poses{
      {"Joy", 0.35f, 0.0f, 0.0f},  {"Win", 0.5f, 0.0f, 0.0f},   {"Sad", 0.0f, 25.0f, 0.0f},
      {"Lose", 0.0f, 40.0f, 0.0f}, {"Bored", 0.0f, 0.0f, 30.0f}, {"Aiming", 0.0f, -10.0f, 0.0f},
  };
  return poses;
}

CharacterPose::Pose CharacterPose::PoseOf(std::string_view stateName) {
  for (const Pose& pose : Poses()) {
    // A name shorter than the prefix yields a shorter piece and cannot match. When no entry
    // matches, the zero pose returned below puts the body back at rest.
    if (stateName.substr(0, pose.prefix.size()) == pose.prefix) return pose;
  }
  return {};
}

void CharacterPose::OnCreate() {
  if (const engine::Transform* part = body.Get()) rest = part->LocalPosition();
}

void CharacterPose::OnUpdate() {
  engine::Transform* part = body.Get();
  const auto* animator = GetSceneObject().GetComponent<engine::Animator>();
  if (!part || !animator) return;
  const Pose pose = PoseOf(animator->CurrentStateName());
  const float t = animator->StateTime();
  // The absolute value makes a hop of both halves of the sine: with hop 0.5 the body is 0.5 up at
  // t = 0.25 and again at t = 0.75.
  const float hop = pose.hop * std::fabs(engine::Trig::Sin(t * 2.0f * engine::Mathf::Pi));
  part->SetLocalPosition({rest.x, rest.y + hop, rest.z});
  part->SetLocalEulerAngles({pose.lean, pose.sway * engine::Trig::Sin(t * 2.0f * engine::Mathf::Pi), 0.0f});
}
