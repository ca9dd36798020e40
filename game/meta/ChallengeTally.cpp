/*
 * Counts the human side's turns and shots through two of that side's events. OnInit finds the side
 * in the shared record and subscribes; without a record or a side the figures stay at zero.
 */
#include "game/meta/ChallengeTally.h"

#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"

void ChallengeTally::OnInit() {
  SharedData* level = sharedData.Get();
  PlayerEntity* side = level ? level->HumanPlayer() : nullptr;
  if (!side) return;
  // Remembered so that OnDestroy unsubscribes from this same side without asking the record again.
  human = side;
  side->onTurnStarted.Add(this, &ChallengeTally::HandleTurnStarted);
  side->onLaunched.Add(this, &ChallengeTally::HandleLaunched);
}

void ChallengeTally::HandleTurnStarted(PlayerEntity*) { ++figures.turns; }

// The side reports each projectile as it leaves its launcher.
void ChallengeTally::HandleLaunched(PlayerEntity*) { ++figures.shots; }

void ChallengeTally::OnDestroy() {
  if (PlayerEntity* side = human.Get()) {
    side->onTurnStarted.RemoveAll(this);
    side->onLaunched.RemoveAll(this);
  }
}
