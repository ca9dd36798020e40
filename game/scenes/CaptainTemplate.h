#pragma once
// CaptainTemplate: the opponent character "Captain": its meshes (LevelLayout "captain") under
// a "Figure" pivot that CharacterPose moves, an Animator playing States(), and the
// AnimatorController that sets the states' parameters from the battle. States and what
// leads to them ("self" is the computer side):
//   Idle (the rest), Aiming (own turn) and Watching (the player's turn): "IsTurnStarted" with
//   "SelfTurn", back to Idle on "IsTurnEnded";
//   Sad0/Sad1 (own ship hit, by "SadType"), Joy0/Joy1 (the player's ship hit, by "JoyType"),
//   Bored (the player waits too long): one play-through, then Idle;
//   Win and Lose (the level's end), kept to the end; entering them clears the other triggers.

#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

class CaptainTemplate {
 public:
  static constexpr const char* Name = "Captain";

  static void Register();
  static std::shared_ptr<const engine::AnimatorController> States();
};
