#pragma once
// AttemptLog: the auto-player's attempts, one per level played (a restart is a new attempt),
// counted from what the BattleObserver reports. An attempt begins when its level's record is
// announced and ends when the level is decided ("ON_LEVEL_END"); its end screen is left with
// "ON_LVLNEXT_PRESSED" or "ON_LVLRESTART_PRESSED" (the next level's progress and the
// reward are kept then).
//   turns: turns started by any side; shots: targets of the human side's volleys;
//   hits: damage taken by enemy ships; stage: the stage reached of the level's stages;
//   coins, fleet: the stored coin balance and fleet string ("2$1": decks per ship), read
//   when the level is decided and again when its end screen is left (with the reward);
//   arrival coins: the stored coin balance when the level was announced;
//   purchases, merges: ships bought and pairs merged in the attempt's fleet phase (counted
//   by the player that made them, CountPurchase and CountMerge);
//   game seconds: game time from the level's announcement to its decision;
//   wall milliseconds: the same on the wall clock (differs between runs).

#include <chrono>
#include <string>
#include <vector>

#include "app/BattleListener.h"

namespace salvo {

enum class AttemptResult { Playing, Won, Lost, Unfinished };

struct Attempt {
  int number = 0;  // 1-based, in the run
  int level = 0;
  std::string scene;
  int stage = 0;
  int stages = 0;
  AttemptResult result = AttemptResult::Playing;
  bool left = false;  // its end screen was left (next or restart pressed)
  int coins = 0;
  int arrivalCoins = 0;
  std::string fleet;
  int purchases = 0;
  int merges = 0;
  int turns = 0;
  int shots = 0;
  int hits = 0;
  double startSeconds = 0.0;  // game time at the start
  double gameSeconds = 0.0;
  std::chrono::steady_clock::time_point wallStart;
  long long wallMilliseconds = 0;
};

class AttemptLog : public BattleListener {
 public:
  const std::vector<Attempt>& Attempts() const { return attempts; }
  int Won() const;
  // The attempt being played, or null.
  const Attempt* Playing() const;
  // Ends the attempt being played as unfinished (the run gives up on it).
  void GiveUp();
  // A ship bought, two ships merged into one, in the attempt being played.
  void CountPurchase();
  void CountMerge();

  void OnBusEvent(const SharedData* data, std::string_view name, const Zarn::Eventis::EventisParam& param) override;
  void OnLevelLoaded(const SharedData& data, int level, std::string_view scene) override;
  void OnTurnStarted(const SharedData& data, int side) override;
  void OnStage(const SharedData& data, int stage) override;
  void OnLaunch(const SharedData& data, int side, const std::vector<CellRef>& targets) override;
  void OnShipDamaged(const SharedData& data, int side, const ShipController& ship) override;
  void OnLevelEnd(const SharedData& data, bool won) override;

 private:
  Attempt* Current();
  void Close(Attempt& attempt, AttemptResult result);

  std::vector<Attempt> attempts;
};

// One line for the attempt:
//   attempt=3 level=2 scene=Tutorial_2 stages=1/1 result=lost turns=14 shots=9 hits=2 coins=40 fleet=1$1
//   coins_in=40 bought=0 merged=0 game_s=70.03 wall_ms=15 (one line)
std::string AttemptLine(const Attempt& attempt);
const char* ResultName(AttemptResult result);

}  // namespace salvo
