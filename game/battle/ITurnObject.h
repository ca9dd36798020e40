#pragma once
// ITurnObject: a participant of the turn loop (in the battle, one side).
//
// The turn manager calls StartTurn() when the participant's turn begins, then waits for the
// participant to raise onReadyEnd (once per turn, when it has finished its actions), and
// calls EndTurn() after its end delay. The events carry the participant itself.
//
// A participant names the engine object whose life it shares (OwnerObject; the battle's
// sides are engine objects themselves), so holders keep it as an engine::Ref<ITurnObject>,
// which reads null once that object is deleted.

#include "engine/core/Event.h"
#include "engine/core/Interface.h"

namespace TurnSystem {

class ITurnObject : public engine::Interface {
 public:
  ITurnObject(const ITurnObject&) = delete;
  ITurnObject& operator=(const ITurnObject&) = delete;
  virtual ~ITurnObject() = default;

  engine::Event<ITurnObject*> onTurnStarted;
  engine::Event<ITurnObject*> onTurnEnded;
  // The participant has finished its actions for this turn.
  engine::Event<ITurnObject*> onReadyEnd;

  // True while its turn runs.
  virtual bool IsTurnContinues() const = 0;
  // True from its ready-end until its turn is ended.
  virtual bool IsReadyEnd() const = 0;
  virtual void StartTurn() = 0;
  virtual void EndTurn() = 0;

 protected:
  ITurnObject() = default;
};

}  // namespace TurnSystem
