/*
 * Passes the turn from side to side through two routines and a handler. The start routine hooks
 * the side's ready-end, the handler removes that hook and launches the end routine, and the end
 * routine calls StartTurn again while the loop runs. The order's queue decides who comes next and
 * is rebuilt from the living sides once it has run out.
 */
#include "game/battle/TurnManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/battle/PlayerEntity.h"

void TurnManager::Init(std::unique_ptr<TurnSystem::ITurnOrder> newOrder, engine::Vector2 newDelays) {
  if (isInited) return;
  order = std::move(newOrder);
  delays = newDelays;
  isInited = true;
}

void TurnManager::StartTurn(const std::vector<PlayerEntity*>& newObjects) {
  if (!order) {
    engine::Log::Error(kNoOrder, this);
    return;
  }
  objects.clear();
  // When the loop continues itself, newObjects is `live`. It must be copied here, before
  // LiveObjects() below rewrites that list.
  for (PlayerEntity* object : newObjects) objects.emplace_back(object);
  if (!order->IsNextExists()) order->CreateQueue(LiveObjects());
  PlayerEntity* next = order->GetNext();
  // Every participant is gone (or none was given): there is no turn to start.
  if (!next) return;
  current = engine::Ref<PlayerEntity>(next);
  StartRoutine(StartTurn(current, delays.x));
  isTurnsStarted = true;
}

void TurnManager::EndTurn() {
  StopAllRoutines();
  isTurnsStarted = false;
}

void TurnManager::DropQueue() {
  if (order) order->CreateQueue({});
}

void TurnManager::HandleReadyEnd(PlayerEntity* obj) {
  StartRoutine(EndTurn(engine::Ref<PlayerEntity>(obj), delays.y));
  // The hook lasts for one turn; the start routine makes it again when this side's next turn
  // begins.
  obj->onReadyEnd.Remove(this, &TurnManager::HandleReadyEnd);
  if (isTurnsStarted) onTurnEnding.Invoke(obj);
}

bool TurnManager::AscendingOrder() const { return order && order->AscendingOrder(); }

void TurnManager::SetAscendingOrder(bool ascending) {
  if (order) order->SetAscendingOrder(ascending);
}

engine::Routine TurnManager::StartTurn(engine::Ref<PlayerEntity> obj, float delay) {
  co_await engine::WaitSeconds{delay};
  PlayerEntity* participant = obj.Get();
  // The side may have been deleted during the wait. The chain then stops here, since no ready-end
  // will follow.
  if (!participant) co_return;
  participant->StartTurn();
  // A loop stopped and started again during a turn finds the hook of that turn still made;
  // a second one would end the next turn twice.
  if (!participant->onReadyEnd.Contains(this, &TurnManager::HandleReadyEnd)) {
    participant->onReadyEnd.Add(this, &TurnManager::HandleReadyEnd);
  }
  onTurnStarted.Invoke(participant);
}

engine::Routine TurnManager::EndTurn(engine::Ref<PlayerEntity> obj, float delay) {
  co_await engine::WaitSeconds{delay};
  if (PlayerEntity* participant = obj.Get()) {
    participant->EndTurn();
    onTurnEnded.Invoke(participant);
  }
  // Checked after the events, so a listener of onTurnEnded that stops the loop also prevents the
  // next turn.
  if (isTurnsStarted) StartTurn(LiveObjects());
}

const std::vector<PlayerEntity*>& TurnManager::LiveObjects() {
  live.clear();
  for (const engine::Ref<PlayerEntity>& object : objects) {
    if (PlayerEntity* o = object.Get()) live.push_back(o);
  }
  return live;
}
