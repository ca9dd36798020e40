#pragma once
// IFleetPhase: the fleet-building phase of a level, between the start request and the
// fight: the merging drag and the shop screen, with its fight button, and the coin toss
// screen shown while the sides are placed. The rules drive it; the meta layer implements it
// and registers it with the level's rules (DefaultRules::SetFleetPhase).

#include "engine/core/Event.h"
#include "engine/core/Interface.h"

namespace engine {
class Component;
}

class IFleetPhase : public engine::Interface {
 public:
  // Starts the merging drag, then shows the shop.
  virtual void Open() = 0;
  // Ends the merging drag, then hides the shop.
  virtual void Close() = 0;
  virtual void HideCoinToss() = 0;
  // Raised when the shown shop passes on a fight request.
  virtual engine::Event<>& FightPressed() = 0;
  // False while the shooting lesson is still to be passed: that level skips the shop, and
  // the rules raise the fight request themselves.
  virtual bool ShootingLessonPassed() const = 0;
  // The sender of the fight request the rules raise themselves while the shooting lesson
  // is not passed (the shop screen); may be null.
  virtual engine::Component* FightSender() = 0;

 protected:
  ~IFleetPhase() = default;
};
