#pragma once
// The opponent's behaviour in a level (a record inside LevelSettings). Delays in seconds,
// each 0..10.

#include "game/records/BattleEnums.h"

namespace engine {
class ContentReader;
}

class AIData {
 public:
  EAIShootType Type() const { return type; }
  float HitPercent() const { return hitPercent; }
  float Humanization() const { return humanization; }
  float ShootDelay() const { return shootDelay; }
  float StartDelay() const { return startDelay; }

  void Read(engine::ContentReader& reader);

  EAIShootType type = EAIShootType::Random;
  float hitPercent = 0.5f;    // Custom mode: chance (0..1) that a choice is a living ship's cell
  float humanization = 0.3f;  // wait after each choice
  float shootDelay = 0.5f;    // wait between the last choice and the launch
  float startDelay = 0.5f;    // wait between the turn's start and the first choice
};
