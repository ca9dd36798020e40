/*
 * Writes the state of the battle as indented text, going from the frame, scene and buttons down to
 * the stage, the turns, the sides and their ships. DumpBattle looks up the running level's record
 * and passes it to the helpers. A missing record, turn manager or side gets a line of its own, so
 * a battle that is only partly set up can still be dumped.
 */
#include "app/BattleDump.h"

#include <ostream>
#include <string>

#include "app/BattleIndex.h"
#include "app/ButtonPresser.h"
#include "app/JsonLine.h"
#include "app/RunningLevel.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/records/LevelSettings.h"
#include "game/ships/ShipController.h"

namespace salvo {

namespace {

std::string YesNo(bool value) { return value ? "yes" : "no"; }

std::string Point(engine::Vector3 p) {
  return "(" + JsonLine::RealText(p.x, 2) + ", " + JsonLine::RealText(p.y, 2) + ", " + JsonLine::RealText(p.z, 2) + ")";
}

void DumpShip(std::ostream& out, ShipController& ship) {
  out << "    ship " << ship.GetSceneObject().Name() << ": health " << JsonLine::RealText(ship.Health(), 2) << ", at "
      << Point(ship.GetTransform().Position()) << ", spot reached " << YesNo(ship.IsSpotReached());
  if (ship.To()) out << ", sailing to " << Point(ship.To()->Position);
  out << ", active " << YesNo(ship.GetSceneObject().ActiveInHierarchy()) << "\n";
}

void DumpSide(std::ostream& out, const SharedData& data, std::size_t index) {
  // An empty slot is still printed, so the sides after it keep the index that the record gives
  // them.
  PlayerEntity* side = data.Player(index);
  if (!side) {
    out << "  side " << index << ": gone\n";
    return;
  }
  out << "  side " << index << " (" << (side->Type() == EPlayerType::Human ? "human" : "enemy") << "): field "
      << FieldIndex(data, side->Field()) << ", ships placed " << YesNo(side->IsShipPlaced()) << ", turn running "
      << YesNo(side->IsTurnContinues()) << ", ready to end " << YesNo(side->IsReadyEnd()) << ", projectiles in flight "
      << side->Ammoes << ", health " << JsonLine::RealText(side->TotalHealth(), 2) << " of "
      << JsonLine::RealText(side->StartHealth(), 2) << "\n";
  for (ShipController* ship : side->Ships()) DumpShip(out, *ship);
}

void DumpTurns(std::ostream& out, const SharedData& data) {
  // Searched for rather than taken from Instance(), which would create a manager where the scene
  // has none and so change the state being described.
  TurnManager* turns = engine::FindComponent<TurnManager>();
  if (!turns) {
    out << "  turns: no turn manager\n";
    return;
  }
  // The cast gives null both when nobody has the turn and when the participant is not a
  // PlayerEntity; either way the line says "none".
  auto* current = dynamic_cast<PlayerEntity*>(turns->Current());
  out << "  turns: loop running " << YesNo(turns->IsTurnsStarted()) << ", current participant side "
      << (current ? std::to_string(SideIndex(data, current)) : std::string("none")) << "\n";
}

}  // namespace

void DumpBattle(std::ostream& out) {
  out << "battle state at frame " << engine::Time::FrameCount() << ", game time "
      << JsonLine::RealText(engine::Time::GameTime(), 2) << " s, scene " << engine::SceneManager::ActiveScene().Name()
      << "\n";
  // Written before the record is looked up, so a run stuck outside a level still shows which
  // buttons it had.
  out << "  buttons: " << ButtonPresser::Describe() << "\n";
  const SharedData* data = RunningLevel();
  if (!data) {
    out << "  no level record\n";
    return;
  }
  // The stage count is the number of entries in the settings' enemy ships, or 0 when the record
  // has no settings.
  int stages = data->Settings() ? static_cast<int>(data->Settings()->EnemyShips().size()) : 0;
  out << "  stage " << data->Stage() << " of " << stages << "\n";
  DumpTurns(out, *data);
  for (std::size_t i = 0; i < data->PlayerCount(); ++i) DumpSide(out, *data, i);
}

}  // namespace salvo
