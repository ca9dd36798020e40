#pragma once
// FleetFit: the content check that every level's fleets can be placed on its field. For
// every enemy fleet of every LevelSettings: each ship id names a ship kind, each kind fits
// the field turned both ways, and the whole fleet packs onto the field keeping the free
// cells between ships that the ships' clearance asks for (a first-fit packing, largest ship
// first, each in either orientation). A fleet that packs only by chance is rejected too: the
// ship placer draws random spots and must find free ones within its budget.

#include <string>
#include <vector>

#include "engine/core/Vector2Int.h"

namespace engine {
class ContentProblems;
}

class FleetFit {
 public:
  // Free cells needed between two ships for a clearance in cells (GameSettings).
  static int GapCells(float clearance);
  // Whether footprints (columns x rows, either orientation) pack onto a field of `field`
  // cells with `gap` free cells between any two of them (diagonals included).
  static bool Packs(engine::Vector2Int field, std::vector<engine::Vector2Int> footprints, int gap);
  // Adds one problem per id, kind or fleet that cannot be placed.
  static void Check(engine::ContentProblems& problems);
};
