#pragma once
// AnnouncementsLayout: the texts the battle tells screen readers (Announcements), authored
// as content/Game/Layout/Announcements.json:
//   {"type": "AnnouncementsLayout", "name": "Announcements",
//    "yourTurn": "Your turn", "enemyTurn": "Enemy turn", "hit": "Hit", "miss": "Miss",
//    "enemyHit": ..., "enemyMiss": ..., "sunk": ..., "ownSunk": ..., "won": ..., "lost": ...}
// Every text is optional (AnnouncementTexts' defaults); an empty one says nothing.

#include "engine/assets/Asset.h"
#include "game/presentation/Announcements.h"

class AnnouncementsLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "Announcements";

  void Read(engine::ContentReader& reader) override;

  AnnouncementTexts texts;
};
