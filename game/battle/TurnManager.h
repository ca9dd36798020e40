#pragma once
// TurnManager: runs the turn loop of the level (a component singleton of the level scene,
// with the default singleton options).
//
// Call order: Init(order, delays) once (only the first call on an instance counts), then
// StartTurn(participants) to run the loop, EndTurn() to stop it; a stopped loop can be
// started again. Each turn: after delays.x game seconds (at least one frame) the
// participant's StartTurn() runs, the manager hooks HandleReadyEnd to its onReadyEnd, then
// onTurnStarted is raised. When the participant raises onReadyEnd, after delays.y game
// seconds (at least one frame) its EndTurn() runs, onTurnEnded is raised and, while the loop
// runs, the next participant's turn is started. Both waits are routines hosted here; they
// end with this component's object.
//
// The participants are the battle's sides (PlayerEntity; see there for a turn's calls), and
// the events carry the side. The manager owns its turn order. Sides are held as engine::Ref
// handles, which read null once a side is deleted.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "framework/singletons/BehaviourSingleton.h"
#include "game/battle/ITurnOrder.h"

class PlayerEntity;

class TurnManager : public Zarn::OrrinSingleton::BehaviourSingleton<TurnManager> {
 public:
  static constexpr const char* kNoOrder = "TurnManager: turns cannot start before Init has given a turn order";

  // delays in game seconds: x before a turn starts, y from a ready-end to the end of the turn.
  void Init(std::unique_ptr<TurnSystem::ITurnOrder> order, engine::Vector2 delays);

  // Runs the loop with these participants. A cycle still queued from an earlier call is
  // served first. Without an order (no Init) it logs kNoOrder and does nothing.
  void StartTurn(const std::vector<PlayerEntity*>& objects);
  // Stops the loop: pending starts and ends are dropped. The current participant is not
  // told; its ready-end hook stays, so its turn still ends the usual way (without a next).
  void EndTurn();
  // Forgets the cycle still queued, so that the next StartTurn begins a fresh cycle with the
  // participants it is given (a new stage's sides, not the last stage's).
  void DropQueue();
  // Handler of a participant's onReadyEnd.
  void HandleReadyEnd(PlayerEntity* obj);

  bool IsTurnsStarted() const { return isTurnsStarted; }
  // The participant whose turn was started last; null before the first or once deleted.
  PlayerEntity* Current() const { return current.Get(); }
  // The order's AscendingOrder (true: Human first); false and unchanged without an order.
  bool AscendingOrder() const;
  void SetAscendingOrder(bool ascending);

  engine::Event<PlayerEntity*> onTurnStarted;
  engine::Event<PlayerEntity*> onTurnEnded;
  // The participant has declared its ready-end; its turn ends after delays.y. Raised while
  // the loop runs only, so that a listener can get the next turn ready during both waits
  // (the camera swings to the next side's view).
  engine::Event<PlayerEntity*> onTurnEnding;

 private:
  engine::Routine StartTurn(engine::Ref<PlayerEntity> obj, float delay);
  engine::Routine EndTurn(engine::Ref<PlayerEntity> obj, float delay);
  // The participants still alive, in order, written into `live` (kept for its capacity).
  const std::vector<PlayerEntity*>& LiveObjects();

  std::unique_ptr<TurnSystem::ITurnOrder> order;
  std::vector<engine::Ref<PlayerEntity>> objects;
  std::vector<PlayerEntity*> live;  // LiveObjects()
  engine::Vector2 delays;
  bool isInited = false;
  bool isTurnsStarted = false;
  engine::Ref<PlayerEntity> current;
};
