// The auto-player's trace of the whole catalogue read as a referee would: no two ships of a
// side on neighbouring cells in any placement, no shot at a cell that was already closed (shot
// at, a wreck's or a wreck's ring) when the volley was fired, and no hit on a wreck.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/SalvoProcess.h"

namespace {

using app_test::ReadFile;
using app_test::RunSalvo;
using app_test::SalvoRun;
using app_test::TempPath;
using Cell = std::pair<int, int>;

struct TracedShip {
  std::string name;
  std::set<Cell> cells;
  int field = 0;
  bool sunk = false;
};

bool Touch(const TracedShip& a, const TracedShip& b) {
  for (const Cell& p : a.cells) {
    for (const Cell& q : b.cells) {
      if (std::abs(p.first - q.first) <= 1 && std::abs(p.second - q.second) <= 1) return true;
    }
  }
  return false;
}

// Replays a trace: the ships of every side, the closed cells of every field.
class Referee {
 public:
  void Read(const nlohmann::json& r) {
    const std::string ev = r.value("ev", "");
    if (ev == "level_loaded") {
      closed.clear();
      sides.clear();
    } else if (ev == "stage" && r["stage"].get<int>() >= 2) {
      // The human fleet moves onto the field it has just cleared; the sunk fleet's wrecks
      // have gone down.
      closed[r["stage"].get<int>() - 1].clear();
      for (auto& [side, ships] : sides) {
        if (side != 0) std::erase_if(ships, [](const TracedShip& s) { return s.sunk; });
      }
    } else if (ev == "ships_placed") {
      Placed(r);
    } else if (ev == "launch") {
      for (const auto& t : r["targets"]) {
        if (closed[t[0].get<int>()].count({t[1].get<int>(), t[2].get<int>()})) problems.push_back("a shot at a closed cell: " + r.dump());
      }
    } else if (ev == "ship_destroyed") {
      sinking = {r["side"].get<int>(), r["ship"].get<std::string>()};
    } else if (ev == "ON_AMMO_HIT" || ev == "ON_AMMO_MISS") {
      Landed(r, ev == "ON_AMMO_HIT");
    }
  }

  std::vector<std::string> problems;
  int placements = 0;

 private:
  void Placed(const nlohmann::json& r) {
    ++placements;
    std::vector<TracedShip> ships;
    for (const auto& s : r["ships"]) {
      if (s["health"].get<double>() <= 0.0) continue;
      TracedShip ship{s["name"].get<std::string>(), {}, r["field"].get<int>(), false};
      for (const auto& c : s["cells"]) ship.cells.insert({c[0].get<int>(), c[1].get<int>()});
      ships.push_back(ship);
    }
    for (std::size_t i = 0; i < ships.size(); ++i) {
      for (std::size_t j = i + 1; j < ships.size(); ++j) {
        if (Touch(ships[i], ships[j])) problems.push_back("touching ships: " + r.dump());
      }
    }
    sizes[r["field"].get<int>()] = {r["size"][0].get<int>(), r["size"][1].get<int>()};
    sides[r["side"].get<int>()] = ships;
  }

  void Landed(const nlohmann::json& r, bool hit) {
    const auto& t = r["ammo"]["target"];
    const int field = t[0].get<int>();
    const Cell cell{t[1].get<int>(), t[2].get<int>()};
    if (hit) {
      for (auto& [side, ships] : sides) {
        for (TracedShip& ship : ships) {
          if (ship.field != field || !ship.cells.count(cell)) continue;
          if (ship.sunk) problems.push_back("a hit on a wreck: " + r.dump());
          if (!ship.sunk && side == sinking.first && ship.name == sinking.second) Sink(ship);
        }
      }
      sinking = {-1, ""};
    }
    closed[field].insert(cell);
  }

  void Sink(TracedShip& ship) {
    ship.sunk = true;
    const Cell size = sizes[ship.field];
    for (const Cell& c : ship.cells) {
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const Cell next{c.first + dx, c.second + dy};
          if (next.first >= 0 && next.second >= 0 && next.first < size.first && next.second < size.second) closed[ship.field].insert(next);
        }
      }
    }
  }

  std::map<int, std::set<Cell>> closed;
  std::map<int, std::vector<TracedShip>> sides;
  std::map<int, Cell> sizes;
  std::pair<int, std::string> sinking{-1, ""};
};

TEST(FairTraceTest, TheWholeCatalogueIsPlayedWithoutTouchingShipsShotsAtClosedCellsOrHitsOnWrecks) {
  // Named by the process: runs of this test side by side (other build folders) keep apart.
  const std::string name = "fair_trace_" + std::to_string(getpid());
  const std::string trace = TempPath(name + ".jsonl");
  const SalvoRun run = RunSalvo("--headless --autoplay --levels 21 --strategy hunt --seed 5 --trace " + trace, name);
  // A run that spends its attempts before the last level (the dice or the level) still
  // played fair.
  ASSERT_TRUE(run.status == 0 || run.err.find("levels won in") != std::string::npos) << run.err;
  Referee referee;
  std::istringstream lines(ReadFile(trace));
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(record.is_object()) << line;
    referee.Read(record);
  }
  std::remove(trace.c_str());
  EXPECT_GT(referee.placements, 40);
  EXPECT_EQ(referee.problems, std::vector<std::string>{});
}

}  // namespace
