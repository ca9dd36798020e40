/*
 * Chooses the next cell to mark from what the board shows. Both strategies start from the board's
 * markable cells and end in Draw; the hunting one first narrows the list, to follow-ups of hits or
 * else to one checkerboard colour.
 */
#include "app/TargetStrategy.h"

#include <algorithm>
#include <array>

#include "app/PlayerRandom.h"

namespace salvo {

namespace {

constexpr std::array<engine::Vector2Int, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

std::optional<engine::Vector2Int> Draw(const std::vector<engine::Vector2Int>& cells, PlayerRandom& random) {
  if (cells.empty()) return std::nullopt;
  // The upper bound has to be exclusive: five cells give indices 0 to 4.
  return cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())))];
}

// 2 when the cell continues a line of two hits, 1 when it only touches a hit, else 0.
int FollowUpScore(const TargetBoard& board, engine::Vector2Int cell) {
  int best = 0;
  for (engine::Vector2Int step : kSteps) {
    engine::Vector2Int next = cell + step;
    if (!board.At(next).hit) continue;
    // With hits at (3,4) and (4,4), cell (2,4) steps right onto both and scores 2. The second step
    // may leave the board, which At allows.
    best = std::max(best, board.At(next + step).hit ? 2 : 1);
  }
  return best;
}

}  // namespace

std::unique_ptr<TargetStrategy> TargetStrategy::Make(TargetChoice choice) {
  if (choice == TargetChoice::Hunt) return std::make_unique<HuntTargets>();
  return std::make_unique<RandomTargets>();
}

std::optional<engine::Vector2Int> RandomTargets::Next(const TargetBoard& board, PlayerRandom& random) const {
  return Draw(board.Markable(), random);
}

std::vector<engine::Vector2Int> HuntTargets::FollowUps(const TargetBoard& board) {
  std::vector<engine::Vector2Int> best;
  int bestScore = 0;
  for (engine::Vector2Int cell : board.Markable()) {
    int score = FollowUpScore(board, cell);
    if (score == 0 || score < bestScore) continue;
    // A better score throws away the weaker cells found so far: scores 1, 1, 2, 1, 2 leave the two
    // cells with 2.
    if (score > bestScore) best.clear();
    bestScore = score;
    best.push_back(cell);
  }
  return best;
}

std::optional<engine::Vector2Int> HuntTargets::Next(const TargetBoard& board, PlayerRandom& random) const {
  std::vector<engine::Vector2Int> followUps = FollowUps(board);
  if (!followUps.empty()) return Draw(followUps, random);
  std::vector<engine::Vector2Int> markable = board.Markable();
  std::vector<engine::Vector2Int> checker;
  std::copy_if(markable.begin(), markable.end(), std::back_inserter(checker),
               [](engine::Vector2Int c) { return (c.x + c.y) % 2 == 0; });
  // Once the even cells are used up, the odd ones are drawn from.
  return Draw(checker.empty() ? markable : checker, random);
}

}  // namespace salvo
