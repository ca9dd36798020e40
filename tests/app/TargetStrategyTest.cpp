/*
 * Checks how the automatic player picks cells, on small boards drawn as text. Board turns a
 * drawing into cells, and the tests compare the follow-up cells around hits, the single choices of
 * both strategies, and the independence of the player's random numbers from the game's. The boards
 * are not changed between draws, so repeated calls test many random picks on one position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/PlayerRandom.h"
#include "app/TargetStrategy.h"

namespace {

using engine::Vector2Int;
using salvo::HuntTargets;
using salvo::PlayerRandom;
using salvo::TargetBoard;

// A 5 x 5 board drawn row by row from the top (row 4) down: '.' open and markable,
// 'x' a hit, 'o' a miss (closed), '?' open but not markable (off screen, say).
TargetBoard Board(const std::vector<std::string>& rows) {
  TargetBoard board(5, 5);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      // The first string is the top row, so row r comes from string 4 - r: "xx..." as the last
      // string puts hits at (0, 0) and (1, 0).
      char mark = rows[static_cast<std::size_t>(4 - r)][static_cast<std::size_t>(c)];
      salvo::BoardCell& cell = board.At({c, r});
      // A hit is neither open nor markable, and a miss has all three flags false.
      cell.open = mark == '.' || mark == '?';
      cell.markable = mark == '.';
      cell.hit = mark == 'x';
    }
  }
  return board;
}

// Orders cells by column and then row, so the comparison does not depend on the order in which
// follow-ups are found. Duplicates are kept, so a cell returned twice would fail the test.
std::vector<Vector2Int> Sorted(std::vector<Vector2Int> cells) {
  std::sort(cells.begin(), cells.end(), [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return cells;
}

struct FollowUpCase {
  const char* what;
  std::vector<std::string> rows;
  std::vector<Vector2Int> expected;  // column, row
};

TEST(TargetStrategyTest, HuntFollowsUpHitsAlongRowsAndColumnsPreferringLines) {
  // With hits at (2, 2) and (3, 2) only (1, 2) and (4, 2) are expected: the cells above and below
  // the pair drop out once two hits form a line. In the last case the hit at (2, 1) has a miss on
  // all four sides, so the list is empty.
  const FollowUpCase cases[] = {
      {"a lone hit: its four neighbours",
       {".....", ".....", "..x..", ".....", "....."},
       {{1, 2}, {2, 1}, {2, 3}, {3, 2}}},
      {"two hits in a row: the two ends of the line", {".....", ".....", "..xx.", ".....", "....."}, {{1, 2}, {4, 2}}},
      {"a line at the edge: its one free end", {".....", ".....", ".....", ".....", "xx..."}, {{2, 0}}},
      {"neighbours that cannot be marked are skipped", {".....", "..?..", ".?x..", "..o..", "....."}, {{3, 2}}},
      {"a sunk ship's ring leaves nothing to follow", {".....", ".....", ".ooo.", ".oxo.", ".ooo."}, {}},
  };
  for (const FollowUpCase& c : cases) {
    EXPECT_EQ(Sorted(HuntTargets::FollowUps(Board(c.rows))), Sorted(c.expected)) << c.what;
  }
}

TEST(TargetStrategyTest, ChoicesAreMarkableCellsOnly) {
  PlayerRandom random(11);
  HuntTargets hunt;
  salvo::RandomTargets any;
  // Two cells are open, but (1, 3) is not markable, which leaves (3, 1) as the only valid answer
  // for every draw.
  TargetBoard oneLeft = Board({"ooooo", "o?ooo", "ooooo", "ooo.o", "ooooo"});
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(any.Next(oneLeft, random), Vector2Int(3, 1));
    EXPECT_EQ(hunt.Next(oneLeft, random), Vector2Int(3, 1));  // off the checkerboard, but the only one
  }
  // The one open cell cannot be marked, so both strategies must return nothing.
  TargetBoard none = Board({"ooooo", "o?ooo", "ooooo", "ooooo", "ooooo"});
  EXPECT_FALSE(any.Next(none, random).has_value());
  EXPECT_FALSE(hunt.Next(none, random).has_value());
  // Without hits, hunting keeps to one colour of the checkerboard while it has cells.
  TargetBoard open = Board({".....", ".....", ".....", ".....", "....."});
  for (int i = 0; i < 50; ++i) {
    std::optional<Vector2Int> cell = hunt.Next(open, random);
    ASSERT_TRUE(cell.has_value());
    // An even sum marks the expected colour: (2, 4) gives 6 and passes, (2, 3) gives 5 and would
    // fail.
    EXPECT_EQ((cell->x + cell->y) % 2, 0) << cell->x << "," << cell->y;
  }
}

TEST(TargetStrategyTest, ThePlayersDrawsLeaveTheGamesRandomStreamAlone) {
  engine::Random::Seed(4);
  // Braced initialisers are evaluated from left to right, so these are the first three draws in
  // order.
  const int expected[3] = {engine::Random::Range(0, 1000), engine::Random::Range(0, 1000),
                           engine::Random::Range(0, 1000)};
  engine::Random::Seed(4);
  PlayerRandom player(4);
  int got[3];
  for (int& value : got) {
    // If this draw came from the game's stream, the values kept below would be its second, fourth
    // and sixth instead of the first three.
    player.Range(0, 1000);
    value = engine::Random::Range(0, 1000);
  }
  EXPECT_EQ(std::vector<int>(got, got + 3), std::vector<int>(expected, expected + 3));
}

}  // namespace
