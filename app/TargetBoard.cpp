/*
 * Stores the board as one run of cells, column after column, which Markable walks in the same
 * order.
 */
#include "app/TargetBoard.h"

#include <algorithm>

namespace salvo {

// Negative sizes become 0, giving an empty board. The sizes must stay declared before the cells,
// whose count is computed from them.
TargetBoard::TargetBoard(int columns, int rows)
    : columns(std::max(0, columns)),
      rows(std::max(0, rows)),
      cells(static_cast<std::size_t>(this->columns * this->rows)) {}

bool TargetBoard::Contains(engine::Vector2Int cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows;
}

const BoardCell& TargetBoard::At(engine::Vector2Int cell) const {
  // With 10 rows, column 2 and row 3 give index 23.
  return Contains(cell) ? cells[static_cast<std::size_t>(cell.x * rows + cell.y)] : outside;
}

BoardCell& TargetBoard::At(engine::Vector2Int cell) {
  outside = BoardCell{};  // writes outside the board are dropped
  return Contains(cell) ? cells[static_cast<std::size_t>(cell.x * rows + cell.y)] : outside;
}

std::vector<engine::Vector2Int> TargetBoard::Markable() const {
  std::vector<engine::Vector2Int> out;
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      if (At({c, r}).markable) out.push_back({c, r});
    }
  }
  return out;
}

}  // namespace salvo
