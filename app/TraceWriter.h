#pragma once
// TraceWriter: the run's trace as JSON Lines, one object per line, each with "f" (frame
// number), "t" (game seconds, 3 decimals) and "ev" (what happened):
//   bus events: "ev" is the event's name; a parameter is written as
//     "cell":[field,column,row] (a cell), "ammo":{"kind":class,"target":[field,column,row]}
//     (a projectile; target null off every field), "value":true|false (a bool),
//     "input":{"state":n,"start":[x,y],"end":[x,y]} (a touch input, screen pixels, 2 decimals),
//     "param":"<type name>" (anything else); events raised without one have none.
//   "turn_started" / "turn_ended": "side"; "stage": "stage";
//   "ships_placed": "side", "field", "size":[columns,rows], "ships":[{"name","id","decks",
//     "health","shots","cells":[[column,row],...]}] (the side's living ships);
//   "launch": "side", "targets":[[field,column,row],...];
//   "ship_damaged" / "ship_destroyed": "side", "ship" (object name), "health";
//   "level_loaded": "level", "scene";
//   "prefs": "key", "value" (a stored value as it changed; null when the key was deleted).
// Sides and fields are indices in the level record's players and fields (see BattleIndex).
// Nothing of the wall clock is written: the same run gives the same bytes.
//
// The file is made or emptied when the writer is made, and written line by line. A write the
// file refuses (a full device) is remembered, and Close() tells why.

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/prefs/MemoryStore.h"

#include "app/BattleListener.h"

namespace salvo {

class JsonLine;

class TraceWriter : public BattleListener {
 public:
  explicit TraceWriter(const std::string& path);

  bool IsOpen() const { return out.is_open() && out.good(); }
  // Writes what is left and closes the file; the reason the trace is incomplete ("no space
  // left on device"), or empty when every line reached the file.
  std::string Close();

  void OnBusEvent(const SharedData* data, std::string_view name, const Zarn::Eventis::EventisParam& param) override;
  void OnLevelLoaded(const SharedData& data, int level, std::string_view scene) override;
  void OnTurnStarted(const SharedData& data, int side) override;
  void OnTurnEnded(const SharedData& data, int side) override;
  void OnStage(const SharedData& data, int stage) override;
  void OnShipsPlaced(const SharedData& data, const PlayerEntity& side) override;
  void OnLaunch(const SharedData& data, int side, const std::vector<CellRef>& targets) override;
  void OnShipDamaged(const SharedData& data, int side, const ShipController& ship) override;
  void OnShipDestroyed(const SharedData& data, int side, const ShipController& ship) override;
  // A write the run's store accepted (see ObservedStore).
  void OnPrefs(std::string_view key, const std::optional<engine::MemoryStore::Value>& value);

 private:
  void Write(const JsonLine& line);
  void NoteFailure();

  std::ofstream out;
  int failure = 0;  // errno of the first write the file refused, 0 while none was
};

// The trace a run's --trace names (null when none is named); false, with the reason written
// to `err`, when the file cannot be written.
bool OpenTrace(const std::string& file, std::unique_ptr<TraceWriter>& trace, std::ostream& err);

}  // namespace salvo
