#pragma once
// ITurnOrder: decides which participant of the turn loop comes next.
//
// The participants are the battle's sides. A cycle is one pass over them: CreateQueue starts
// one, GetNext hands them out one by one until IsNextExists reads false. The order holds the queued participants
// as engine::Ref handles; a participant deleted while queued counts as gone.

#include <vector>

class PlayerEntity;

namespace TurnSystem {

class ITurnOrder {
 public:
  virtual ~ITurnOrder() = default;

  virtual bool AscendingOrder() const = 0;
  virtual void SetAscendingOrder(bool ascending) = 0;
  // A participant is waiting in the current cycle.
  virtual bool IsNextExists() const = 0;
  // Starts a new cycle with these participants, replacing what is left of the old one.
  virtual void CreateQueue(const std::vector<PlayerEntity*>& objects) = 0;
  // Removes and returns the next participant of the cycle; null when none is waiting.
  virtual PlayerEntity* GetNext() = 0;
};

}  // namespace TurnSystem
