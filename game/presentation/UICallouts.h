#pragma once
// UICallouts: the word that floats up from a cell where a projectile lands: "Hit!" for a
// hit ("ON_AMMO_HIT"), "Sunk!" when that hit sank its ship (a side's onShipsDestroyed comes
// just before it), "Miss" for a miss ("ON_AMMO_MISS"). The word starts `lift` world units
// above the projectile's target, follows that point through the main camera as the view
// moves, rises `rise` canvas units and fades out over `seconds` of game time. It is a
// display only: nothing of it takes a tap.
//
// `slots` are the labels the builder made below this component's object on a screen-space
// canvas, hidden from the first word on while unused; as many words show at once as there are
// slots, and a new word when all are in use takes the oldest one's slot. Nothing is
// allocated while playing.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "game/battle/SharedBehaviour.h"

class PlayerEntity;
class ShipController;

class UICallouts : public SharedBehaviour {
 public:
  struct Word {
    std::string text;
    engine::Color color = engine::Color::White();
    int fontSize = 64;  // canvas units
  };

  std::vector<engine::Ref<engine::Text>> slots;
  Word hit{"Hit!"};
  Word miss{"Miss"};
  Word sunk{"Sunk!"};
  float seconds = 0.9f;  // game seconds
  float rise = 90.0f;    // canvas units
  float lift = 0.4f;     // world units

  // Shows `word` over the world point.
  void Show(engine::Vector3 world, const Word& word);
  // The words on screen, oldest first.
  std::vector<std::string> Shown() const;

 protected:
  void OnCreate() override;
  void OnInit() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  struct Live {
    engine::Vector3 world{};
    float age = 0.0f;
    unsigned order = 0;  // of showing: the lowest is the oldest
    bool used = false;
  };

  void HandleLanding(engine::Vector3 target, bool hitShip);
  void HandleSunk(PlayerEntity* side, ShipController* ship);
  void TakeSlots();
  std::size_t FreeSlot() const;
  void Place(std::size_t slot);

  std::vector<Live> live;
  unsigned shownCount = 0;
  bool sinkPending = false;  // the next hit is the one that sank a ship
};
