#pragma once
// AutoPlayer: plays the game headless, for the balance tool and smoke runs. It lives across
// scene loads; it presses start when a level's battle is announced, fires the human side's
// volleys at covered cells of the opponent's field chosen with the engine's random source,
// and after each level presses next (won) or restart (lost). Every decided level is kept as
// a LevelResult. Deterministic for a given seed on the simulated clock.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class SharedData;
namespace TurnSystem {
class ITurnObject;
}

namespace salvo {

struct LevelResult {
  int levelNumber = 0;
  std::string scene;
  bool won = false;
  int volleys = 0;
  float seconds = 0.0f;  // game time from the start press to the decision
};

class AutoPlayer : public engine::Component {
 public:
  const std::vector<LevelResult>& Results() const { return results; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void HandleTurn(TurnSystem::ITurnObject* side);
  void HandleLevelEnd(bool won);

  std::vector<LevelResult> results;
  SharedData* level = nullptr;  // the record being played; null between levels
  bool started = false;
  int volleys = 0;
  float startTime = 0.0f;
  int pendingLeave = 0;  // 1: press next, 2: press restart, on the next frame
};

}  // namespace salvo
