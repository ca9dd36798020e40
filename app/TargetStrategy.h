#pragma once
// TargetStrategy: how the auto-player chooses the cells of its volleys, one mark at a time.
//   random: any markable cell, uniformly.
//   hunt:   while a ship shows hits, the markable cells next to its hits (along a row or a
//           column), those that extend a line of two hits first; otherwise the markable
//           cells of one colour of a checkerboard ((column + row) even), then any markable
//           cell. Ties are drawn uniformly.
// Draws come from the player's own random stream.

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/TargetBoard.h"

namespace salvo {

class PlayerRandom;

class TargetStrategy {
 public:
  virtual ~TargetStrategy() = default;

  // The next cell to mark among the board's markable ones; nothing when there is none.
  virtual std::optional<engine::Vector2Int> Next(const TargetBoard& board, PlayerRandom& random) const = 0;

  static std::unique_ptr<TargetStrategy> Make(TargetChoice choice);
};

class RandomTargets : public TargetStrategy {
 public:
  std::optional<engine::Vector2Int> Next(const TargetBoard& board, PlayerRandom& random) const override;
};

class HuntTargets : public TargetStrategy {
 public:
  std::optional<engine::Vector2Int> Next(const TargetBoard& board, PlayerRandom& random) const override;

  // The markable cells next to hits that share the best score (2: on a line of two hits,
  // 1: next to a hit), column by column; empty when no markable cell touches a hit.
  static std::vector<engine::Vector2Int> FollowUps(const TargetBoard& board);
};

}  // namespace salvo
