#pragma once
// ITurnObject: a participant of the turn loop (in the battle, one side).
//
// The turn manager calls StartTurn() when the participant's turn begins, then waits for the
// participant to raise onReadyEnd (once per turn, when it has finished its actions), and
// calls EndTurn() after its end delay. The events carry the participant itself.
//
// TurnObjectRef holds a participant across frames. A participant that is also an engine
// object (a component, an asset) is held weakly and reads null once it is deleted; any
// other participant must outlive every holder (the level's sides live as long as the level
// scene, which owns the turn manager too).

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace TurnSystem {

class ITurnObject {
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

class TurnObjectRef {
 public:
  TurnObjectRef() = default;
  explicit TurnObjectRef(ITurnObject* object)
      : pointer_(object), owner_(OwnerId(object)), tracked_(!owner_.IsNull()) {}

  // Null for an empty handle and for a deleted engine-object participant.
  ITurnObject* Get() const {
    if (tracked_ && !engine::ObjectRegistry::IsAlive(owner_)) return nullptr;
    return pointer_;
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  static engine::ObjectId OwnerId(ITurnObject* object) {
    const auto* engineObject = dynamic_cast<const engine::Object*>(object);
    return engineObject ? engineObject->Id() : engine::ObjectId{};
  }

  ITurnObject* pointer_ = nullptr;
  engine::ObjectId owner_;
  bool tracked_ = false;
};

}  // namespace TurnSystem
