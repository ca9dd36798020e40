/*
 * Checks at content time that each enemy fleet can stand on its level's field. Check turns the
 * settings' clearance into whole free cells and walks the levels; CheckFleet resolves ship ids to
 * footprints and reports the bad ones; Packs then tries to lay the rest on an Occupancy grid.
 * Problems are collected, not thrown, so one run reports on all levels that have a field.
 */
#include "game/scenes/FleetFit.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentProblems.h"
#include "game/records/FieldData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/scenes/ShipTemplate.h"

namespace {

// A field's cells, marked as ships take them. Only the ships' own cells are marked; the gap is
// applied when a new spot is tested.
class Occupancy {
 public:
  Occupancy(engine::Vector2Int size, int gap)
      : size(size), gap(gap), taken(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), false) {}

  // Takes the first free spot of the footprint, trying it unturned then turned.
  bool Place(engine::Vector2Int footprint) {
    // All unturned spots are tried before the first turned one. The loop bounds keep the footprint
    // inside the field, so one larger than the field gets no spot that way round.
    for (engine::Vector2Int turn : {footprint, engine::Vector2Int{footprint.y, footprint.x}}) {
      for (int row = 0; row + turn.y <= size.y; ++row) {
        for (int column = 0; column + turn.x <= size.x; ++column) {
          if (!IsClear(column, row, turn)) continue;
          Take(column, row, turn);
          return true;
        }
      }
    }
    return false;
  }

 private:
  bool IsClear(int column, int row, engine::Vector2Int turn) const {
    // Scans the footprint grown by the gap on all sides, corners included. Clamping to the field
    // lets ships touch its edge. With gap 1 and columns 0 to 2 of a row taken, column 3 fails
    // because the scan starts at 2, while column 4 passes.
    for (int r = std::max(0, row - gap); r < std::min(size.y, row + turn.y + gap); ++r) {
      for (int c = std::max(0, column - gap); c < std::min(size.x, column + turn.x + gap); ++c) {
        if (taken[Index(c, r)]) return false;
      }
    }
    return true;
  }

  void Take(int column, int row, engine::Vector2Int turn) {
    for (int r = row; r < row + turn.y; ++r) {
      for (int c = column; c < column + turn.x; ++c) taken[Index(c, r)] = true;
    }
  }

  std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row * size.x + column); }

  engine::Vector2Int size;
  int gap;
  std::vector<bool> taken;
};

std::string SizeText(engine::Vector2Int size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

// Both orientations must fit, not just one: an 8x1 ship is refused on a 10x6 field, since 8
// exceeds the 6 rows once it is turned.
bool FitsBothWays(engine::Vector2Int field, engine::Vector2Int cells) {
  return cells.x <= field.x && cells.y <= field.y && cells.y <= field.x && cells.x <= field.y;
}

void CheckFleet(engine::ContentProblems& problems, const LevelSettings& level, std::size_t index, engine::Vector2Int field,
                int gap) {
  const std::string path = "/ships/" + std::to_string(index) + "/ships";
  std::vector<engine::Vector2Int> footprints;
  const std::vector<std::string>& ids = level.EnemyShips()[index].Ships();
  for (std::size_t j = 0; j < ids.size(); ++j) {
    const ShipTemplate* kind = engine::AssetDatabase::Find<ShipTemplate>(ids[j]);
    if (!kind) {
      problems.Add(level.SourcePath(), path + "/" + std::to_string(j), "unknown ship kind \"" + ids[j] + "\"");
      continue;
    }
    if (!FitsBothWays(field, kind->cells)) {
      problems.Add(level.SourcePath(), path + "/" + std::to_string(j),
                   "ship kind \"" + ids[j] + "\" (" + SizeText(kind->cells) + " cells) does not fit the " +
                       SizeText(field) + " field turned both ways");
      continue;
    }
    footprints.push_back(kind->cells);
  }
  // Ships already reported are left out, so this judges only the remaining ones; an empty list
  // packs.
  if (!FleetFit::Packs(field, footprints, gap)) {
    problems.Add(level.SourcePath(), path,
                 "the fleet does not fit the " + SizeText(field) + " field with " + std::to_string(gap) +
                     " free cell(s) between ships; use fewer or smaller ships or a larger field");
  }
}

}  // namespace

int FleetFit::GapCells(float clearance) {
  // The rules keep `clearance` cells between the cells ships stand on, so a part of a cell
  // frees the whole cell.
  if (clearance <= 0.0f) return 0;
  // Rounds up: 0.5 gives 1 and 1.2 gives 2. The small subtraction keeps a whole number with float
  // error, such as 1.00001, from becoming 2.
  return static_cast<int>(std::ceil(clearance - 1e-4f));
}

bool FleetFit::Packs(engine::Vector2Int field, std::vector<engine::Vector2Int> footprints, int gap) {
  // Largest area first, while small ships have not yet broken up the space. Equal areas keep their
  // given order, so the result is repeatable. The packing never moves a placed ship, so false
  // means this order failed, not that no arrangement exists.
  std::stable_sort(footprints.begin(), footprints.end(),
                   [](engine::Vector2Int a, engine::Vector2Int b) { return a.x * a.y > b.x * b.y; });
  Occupancy grid(field, gap);
  for (engine::Vector2Int footprint : footprints) {
    if (!grid.Place(footprint)) return false;
  }
  return true;
}

void FleetFit::Check(engine::ContentProblems& problems) {
  const GameSettings* game = GameSettings::Instance();
  // Without GameSettings the clearance counts as 0, and ships may touch.
  const int gap = GapCells(game ? game->ShipsClearence() : 0.0f);
  for (const LevelSettings* level : engine::AssetDatabase::LoadAll<LevelSettings>()) {
    const FieldData* field = level->GetFieldData();
    if (!field) continue;  // the level's own check reports it
    for (std::size_t i = 0; i < level->EnemyShips().size(); ++i) CheckFleet(problems, *level, i, field->Size(), gap);
  }
}
