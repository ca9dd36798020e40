/*
 * Battle events are turned into spoken texts, with the wording chosen by the side concerned. Shot
 * results carry no side here, so they are attributed through the turn manager's current side,
 * while a sinking arrives with the side that lost the ship. Once the level has ended, the ended
 * flag silences late shots and sinkings.
 */
#include "game/presentation/Announcements.h"

#include "engine/core/Scene.h"
#include "engine/platform/Accessibility.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/records/EventsGame.h"

using Zarn::Eventis::EventisEmptyCallback;
using Zarn::Eventis::EventisFullCallback;

namespace {

void Say(const std::string& text) { engine::Accessibility::Announce(text); }

bool IsHuman(const PlayerEntity* side) { return side && side->Type() == EPlayerType::Human; }

}  // namespace

void Announcements::OnCreate() {
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoHit, EventisEmptyCallback([this] { Landed(true); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoMiss, EventisEmptyCallback([this] { Landed(false); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   EventisFullCallback([this](Zarn::Eventis::EventisParams& args) {
                                     // A missing result reads as null and is announced as a loss.
                                     const bool* won = args.TryGetParamAs<bool>();
                                     ended = true;
                                     Say(won && *won ? texts.won : texts.lost);
                                   }));
}

void Announcements::OnInit() {
  // The level scene's own manager; Instance() would make one where there is none.
  if (TurnManager* manager = engine::FindComponent<TurnManager>()) {
    turns = manager;
    manager->onTurnStarted.Add(this, &Announcements::HandleTurnStarted);
  }
  if (SharedData* level = sharedData.Get()) {
    for (PlayerEntity* side : level->Players()) {
      if (side) side->onShipsDestroyed.Add(this, &Announcements::HandleSunk);
    }
  }
}

void Announcements::OnDestroy() { Unhook(); }

void Announcements::Unhook() {
  // Uses the manager found in OnInit. Both references are weak, so whichever object has already
  // gone is skipped.
  if (TurnManager* manager = turns.Get()) manager->onTurnStarted.RemoveAll(this);
  if (SharedData* level = sharedData.Get()) {
    for (PlayerEntity* side : level->Players()) {
      if (side) side->onShipsDestroyed.RemoveAll(this);
    }
  }
}

void Announcements::HandleTurnStarted(PlayerEntity* side) {
  if (side) Say(IsHuman(side) ? texts.yourTurn : texts.enemyTurn);
}

void Announcements::HandleSunk(PlayerEntity* side, ShipController*) {
  if (ended) return;
  // The side is the ship's owner: a human side means the player's own loss, and a null side is
  // told as an enemy ship.
  Say(side && side->Type() == EPlayerType::Human ? texts.ownSunk : texts.sunk);
}

bool Announcements::HumansTurn() const {
  const TurnManager* manager = turns.Get();
  return manager && IsHuman(manager->Current());
}

void Announcements::Landed(bool hit) {
  if (ended) return;
  // A hit while the computer side plays gives enemyHit. Without a manager or a current side the
  // shot also counts as the enemy's.
  const bool human = HumansTurn();
  if (hit) {
    Say(human ? texts.hit : texts.enemyHit);
  } else {
    Say(human ? texts.miss : texts.enemyMiss);
  }
}
