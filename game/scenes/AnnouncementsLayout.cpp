/*
 * Fills the announcement texts from the content, one key per field of AnnouncementTexts, so a text
 * added there needs its own line here to become authorable.
 */
#include "game/scenes/AnnouncementsLayout.h"

#include "engine/assets/ContentReader.h"

void AnnouncementsLayout::Read(engine::ContentReader& reader) {
  reader.Read("yourTurn", texts.yourTurn);
  reader.Read("enemyTurn", texts.enemyTurn);
  reader.Read("hit", texts.hit);
  reader.Read("miss", texts.miss);
  reader.Read("enemyHit", texts.enemyHit);
  reader.Read("enemyMiss", texts.enemyMiss);
  reader.Read("sunk", texts.sunk);
  reader.Read("ownSunk", texts.ownSunk);
  reader.Read("won", texts.won);
  reader.Read("lost", texts.lost);
}
