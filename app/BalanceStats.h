#pragma once
// BalanceStats: the figures of a balance run, gathered from the auto-player's attempt lines
// of many runs (one run per seed, each from a fresh profile through the whole catalogue).
//
// Per catalogue level:
//   runs reached / won: runs that played the level at least once / won it;
//   win rate: won attempts over all attempts of the level (0 with no attempt);
//   attempts to win: per run that reached the level, the attempts it took to win it; a run
//     that never won it counts as the largest value, so its percentile is "never" (nullopt)
//     once such runs make up the rank; median and 90th percentile by the nearest rank;
//   turns, shots, hits, game seconds: means per attempt;
//   coins on arrival: mean of the coin balance at a run's first attempt of the level;
//   purchases, merges: means per run that reached the level, over all its attempts.
// Per collection (a sea, the lessons): the runs that won all its levels, and the means of its
// levels' win rates and mean attempts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace salvo {

// What one attempt line says (AttemptLine).
struct AttemptRecord {
  int level = 0;
  std::string scene;
  std::string result;  // "won", "lost", "unfinished"
  int turns = 0;
  int shots = 0;
  int hits = 0;
  int coins = 0;
  int arrivalCoins = 0;
  int purchases = 0;
  int merges = 0;
  double gameSeconds = 0.0;

  bool Won() const { return result == "won"; }
};

// Reads "attempt=... level=... game_s=..." (its fields in any order); nothing for another line
// or one without a level.
std::optional<AttemptRecord> ParseAttemptLine(std::string_view line);

struct RunRecord {
  std::uint64_t seed = 0;
  std::vector<AttemptRecord> attempts;
  int exitStatus = 0;   // 0: every level won
  std::string failure;  // the run's last error line when it did not end with a win
};

// One level of the catalogue, in play order (number 1 is the first).
struct CatalogueLevel {
  std::string scene;
  std::string collection;
};

// Nearest-rank percentile (0 < percent <= 100) of the values; nothing for no values.
std::optional<int> NearestRank(std::vector<int> values, double percent);

struct LevelFigures {
  int level = 0;
  std::string scene;
  std::string collection;
  int runsReached = 0;
  int runsWon = 0;
  int attempts = 0;
  int wins = 0;
  double winRate = 0.0;
  double meanAttempts = 0.0;            // per run that reached it; a run that never won counts its tries
  std::optional<int> attemptsMedian;    // nothing: "never" at that rank, or not reached
  std::optional<int> attemptsP90;
  double turns = 0.0;
  double shots = 0.0;
  double hits = 0.0;
  double gameSeconds = 0.0;
  double arrivalCoins = 0.0;
  double purchases = 0.0;
  double merges = 0.0;
};

struct CollectionFigures {
  std::string name;
  int levels = 0;
  int runsCompleted = 0;  // runs that won every level of it
  double meanWinRate = 0.0;
  double meanAttempts = 0.0;
};

struct BalanceFigures {
  std::string strategy;
  int seeds = 0;
  int runsCompleted = 0;  // runs that won every level
  std::vector<LevelFigures> levels;
  std::vector<CollectionFigures> collections;
};

BalanceFigures Aggregate(const std::vector<CatalogueLevel>& catalogue, const std::vector<RunRecord>& runs,
                         std::string_view strategy);

}  // namespace salvo
