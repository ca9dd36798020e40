#pragma once
// TargetBoard: the enemy field as the auto-player sees it on the screen, one entry per cell
// by column and row: whether the cell is open (no shot result shown on it), whether it shows
// a hit, and whether a finger can mark it now (open, not already marked, and a tap there
// picks it). Plain values, made afresh for every choice.

#include <vector>

#include "engine/core/Vector2Int.h"

namespace salvo {

struct BoardCell {
  bool open = false;
  bool hit = false;
  bool markable = false;
};

class TargetBoard {
 public:
  TargetBoard(int columns, int rows);

  int Columns() const { return columns; }
  int Rows() const { return rows; }
  bool Contains(engine::Vector2Int cell) const;
  // Cells outside the board read as closed.
  const BoardCell& At(engine::Vector2Int cell) const;
  BoardCell& At(engine::Vector2Int cell);
  // The markable cells, column by column.
  std::vector<engine::Vector2Int> Markable() const;

 private:
  int columns;
  int rows;
  std::vector<BoardCell> cells;
  BoardCell outside;
};

}  // namespace salvo
