/*
 * Turns battle callbacks, bus events and preference writes into lines of JSON appended to one
 * file. A handler starts its line with Head, which stamps frame, game time and event name, adds
 * its own fields and hands the line to Write. The helpers above the class turn cells, points,
 * ships and event parameters into JSON text. The first write error is kept in `failure`: from then
 * on Write drops lines, and Close turns the error into words.
 */
#include "app/TraceWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/JsonLine.h"
#include "app/PrefsDump.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/input/InputData.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/records/ShipData.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/ShipController.h"

namespace salvo {

namespace {

constexpr int kTimeDecimals = 3;
constexpr int kPixelDecimals = 2;
constexpr int kHealthDecimals = 2;

// Returned by value, so a handler can chain its own fields onto the temporary, which lives until
// the surrounding Write call ends.
JsonLine Head(std::string_view ev) {
  JsonLine line;
  line.Int("f", engine::Time::FrameCount()).Real("t", engine::Time::GameTime(), kTimeDecimals).Text("ev", ev);
  return line;
}

std::string CellJson(const std::optional<CellRef>& cell) { return cell ? cell->Json() : "null"; }

std::string PointJson(engine::Vector3 p) {
  return "[" + JsonLine::RealText(p.x, kPixelDecimals) + "," + JsonLine::RealText(p.y, kPixelDecimals) + "]";
}

// Puts a comma before every item but the first, so two items give [a,b] and an empty vector gives
// []. `make` must return finished JSON text, as nothing is quoted or escaped here.
template <class T, class Make>
std::string JsonList(const std::vector<T>& items, Make make) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + make(items[i]);
  return out + "]";
}

// The cells under the ship's collider on the side's field, sorted by column then row.
std::vector<engine::Vector2Int> ShipCells(ShipController& ship, const BaseFieldController* field) {
  std::vector<engine::Vector2Int> cells;
  const engine::Collider* collider = ship.Collider();
  // Without a field or a collider the ship is still listed, with an empty "cells".
  if (!field || !collider) return cells;
  for (CellNode* cell : field->GetNodesAs<CellNode>(collider->WorldBounds())) {
    if (cell) cells.push_back(cell->FieldPosition());
  }
  auto less = [](engine::Vector2Int a, engine::Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
  // Sorting comes first because std::unique drops only neighbouring duplicates: (2,1), (1,3),
  // (2,1) becomes (1,3), (2,1), (2,1) and then (1,3), (2,1). It also makes the text independent of
  // the order in which the field returns its nodes.
  std::sort(cells.begin(), cells.end(), less);
  cells.erase(std::unique(cells.begin(), cells.end(), [](auto a, auto b) { return a.x == b.x && a.y == b.y; }),
              cells.end());
  return cells;
}

// A ship without a pool component gets an empty "id", and one without data gets 0 "shots", so the
// same keys are present for every ship.
std::string ShipJson(ShipController& ship, const BaseFieldController* field) {
  auto* pooled = ship.GetSceneObject().GetComponent<Core::Pool::PoolObject>();
  JsonLine line;
  line.Text("name", ship.GetSceneObject().Name())
      .Text("id", pooled ? pooled->ID() : std::string{})
      .Int("decks", RandomShipPlacer::DecksOf(ship))
      .Real("health", ship.Health(), kHealthDecimals)
      .Int("shots", ship.Data() ? ship.Data()->AmmoCount() : 0)
      .Raw("cells", JsonList(ShipCells(ship, field), [](engine::Vector2Int c) {
             return "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "]";
           }));
  return line.Str();
}

// Tries the known parameter types in turn and adds at most one key. Cells and targets become null
// when `data` is null, since their indices are looked up in it. A null projectile pointer fails
// its test and falls through to the last branch, which writes the type name.
void AddParam(JsonLine& line, const SharedData* data, const Zarn::Eventis::EventisParam& param) {
  if (!param.HasValue()) return;
  if (CellNode* const* cell = param.TryGet<CellNode*>()) {
    line.Raw("cell", data ? CellJson(CellRefOf(*data, *cell)) : "null");
  } else if (BaseAmmoController* const* ammo = param.TryGet<BaseAmmoController*>(); ammo && *ammo) {
    JsonLine inner;
    inner.Text("kind", (*ammo)->TypeName())
        .Raw("target", data ? CellJson(CellRefAt(*data, (*ammo)->Target())) : "null");
    line.Raw("ammo", inner.Str());
  } else if (const bool* value = param.TryGet<bool>()) {
    line.Bool("value", *value);
  } else if (const InputData* input = param.TryGet<InputData>()) {
    JsonLine inner;
    inner.Int("state", static_cast<int>(input->State()))
        .Raw("start", PointJson(input->StartPoint()))
        .Raw("end", PointJson(input->EndPoint()));
    line.Raw("input", inner.Str());
  } else {
    line.Text("param", param.TypeName());
  }
}

}  // namespace

TraceWriter::TraceWriter(const std::string& path) : out(path, std::ios::out | std::ios::trunc) {}

// Keeps the first error only. Callers set errno to 0 before touching the stream, so an older error
// is not taken for this one; EIO stands in when the stream failed but errno stayed 0.
void TraceWriter::NoteFailure() {
  if (failure == 0 && out.is_open() && !out.good()) failure = errno != 0 ? errno : EIO;
}

std::string TraceWriter::Close() {
  if (out.is_open()) {
    errno = 0;
    // Flushing before closing brings out errors of lines still in the buffer while the file is
    // open, which NoteFailure requires.
    out.flush();
    NoteFailure();
    out.close();
    // NoteFailure would do nothing here, as the file is no longer open, so a failed close is
    // recorded directly.
    if (failure == 0 && out.fail()) failure = errno != 0 ? errno : EIO;
  }
  if (failure == 0) return "";
  std::string reason = std::strerror(failure);
  // Lower-cases an ASCII first letter so the reason fits inside a sentence: "No space" becomes "no
  // space".
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  return reason;
}

void TraceWriter::Write(const JsonLine& line) {
  if (!out.is_open() || failure != 0) return;
  errno = 0;
  // '\n' does not flush, so a full device may show only at a later line or in Close.
  out << line.Str() << '\n';
  NoteFailure();
}

void TraceWriter::OnBusEvent(const SharedData* data, std::string_view name, const Zarn::Eventis::EventisParam& param) {
  JsonLine line = Head(name);
  AddParam(line, data, param);
  Write(line);
}

void TraceWriter::OnLevelLoaded(const SharedData&, int level, std::string_view scene) {
  Write(Head("level_loaded").Int("level", level).Text("scene", scene));
}

void TraceWriter::OnTurnStarted(const SharedData&, int side) { Write(Head("turn_started").Int("side", side)); }

void TraceWriter::OnTurnEnded(const SharedData&, int side) { Write(Head("turn_ended").Int("side", side)); }

void TraceWriter::OnStage(const SharedData&, int stage) { Write(Head("stage").Int("stage", stage)); }

void TraceWriter::OnShipsPlaced(const SharedData& data, const PlayerEntity& side) {
  const BaseFieldController* field = side.Field();
  // A side without a field is still written, with a default size and ships without cells.
  engine::Vector2Int size = field ? field->Size() : engine::Vector2Int{};
  std::vector<ShipController*> living;
  for (ShipController* ship : side.Ships()) {
    if (ship->Health() > 0.0f) living.push_back(ship);
  }
  Write(Head("ships_placed")
            .Int("side", SideIndex(data, &side))
            .Int("field", FieldIndex(data, field))
            .Raw("size", "[" + std::to_string(size.x) + "," + std::to_string(size.y) + "]")
            .Raw("ships", JsonList(living, [field](ShipController* ship) { return ShipJson(*ship, field); })));
}

void TraceWriter::OnLaunch(const SharedData&, int side, const std::vector<CellRef>& targets) {
  Write(Head("launch").Int("side", side).Raw("targets", JsonList(targets, [](const CellRef& c) { return c.Json(); })));
}

void TraceWriter::OnShipDamaged(const SharedData&, int side, const ShipController& ship) {
  Write(Head("ship_damaged")
            .Int("side", side)
            .Text("ship", ship.GetSceneObject().Name())
            .Real("health", ship.Health(), kHealthDecimals));
}

void TraceWriter::OnShipDestroyed(const SharedData&, int side, const ShipController& ship) {
  Write(Head("ship_destroyed")
            .Int("side", side)
            .Text("ship", ship.GetSceneObject().Name())
            .Real("health", ship.Health(), kHealthDecimals));
}

void TraceWriter::OnPrefs(std::string_view key, const std::optional<engine::MemoryStore::Value>& value) {
  Write(Head("prefs").Text("key", key).Raw("value", value ? PrefsValueJson(*value) : "null"));
}

bool OpenTrace(const std::string& file, std::unique_ptr<TraceWriter>& trace, std::ostream& err) {
  // Ends the previous trace before the new file is opened, so its buffered text cannot land in a
  // file just emptied under the same name. When opening fails, `trace` keeps a writer that is not
  // open, so callers must go by the returned value.
  trace.reset();
  if (file.empty()) return true;
  trace = std::make_unique<TraceWriter>(file);
  if (trace->IsOpen()) return true;
  err << "salvo: --trace " << file << " cannot be written\n";
  return false;
}

}  // namespace salvo
