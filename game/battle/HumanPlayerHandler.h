#pragma once
// HumanPlayerHandler: plays the human side's turns from the player's touches. During the
// turn the player taps cells of the enemy field, or drags a finger across them, to mark as
// many target cells as the side can fire at (at most the open cells left on that field);
// tapping a marked cell takes its mark back. The last mark fires the volley at once, at the
// marked cells in marking order. Every mark and unmark raises "ON_HUMAN_ACTION" (no
// parameter) and "ON_TARGET_UPDATE" (the cell), both sent by the handler; the fields manager
// toggles the cell's targeted mark on the latter. A cell is open while it is not revealed
// or its state is None.
//
// Input: "ON_INPUT" (InputData) reaches the handler for the whole level and is ignored
// outside the human side's turns (the fleet-building phase, the enemies' turns) and once
// the volley has been fired. Only the player's own touches take part: an input counts when
// its sender is a TouchInputHandler; the tutorial's simulated drags (sent by the tutorial
// stage) and any other sender are ignored. Cells are found by a ray from the main camera through the
// touch's screen point against GameSettings' cell layers; only open, unmarked cells of the
// current enemy field can be marked. A touch that unmarks a cell cannot mark it again until
// the finger has been on another cell; a moving finger never unmarks. A touch that begins
// while the main camera blends between views marks nothing, to its end.
//
// Call order: the level controller delivers the shared record (OnInit subscribes to
// "ON_INPUT"); the turn loop calls StartHandling / EndHandling through BasePlayerHandler.
// A turn in which nothing can be fired (no shots or no open cell) fires its empty volley
// as soon as it starts, so the turn still ends.
//
// The side is owned by the level's SharedData and held only from StartHandling to
// EndHandling; cells and the shot counter are held weakly.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/events/EventisParams.h"
#include "game/battle/BasePlayerHandler.h"
#include "game/battle/IShotCounter.h"

class BaseFieldController;
class CellNode;
class PlayerEntity;

class HumanPlayerHandler : public BasePlayerHandler {
 public:
  void EndHandling() override;
  void StartHandling(PlayerEntity* player) override;
  // True for the side being played and for every human side.
  bool ValidatePlayer(PlayerEntity* player) override;

  // The touch going on is not the player's aim (the aim view pans the camera with it): its
  // inputs are ignored until it ends.
  void IgnoreGesture() { ignoringGesture = true; }

  // Handler of "ON_INPUT" (parameter: InputData).
  void HandleInput(Zarn::Eventis::EventisParams& args);
  // Whether the input was made by the player's finger, not by a lesson's demonstration.
  static bool IsPlayersTouch(const Zarn::Eventis::EventisParams& args);
  // Whether the main camera is blending from one view to another.
  static bool IsCameraSwinging();

  // The cell under the screen point (pixels, origin bottom-left), or null.
  CellNode* GetNode(engine::Vector3 point) const;
  // Remembers the cell as the touch's last one; true when it can be marked now.
  bool ValidateNode(CellNode* node);
  // Marks the cell; the mark that uses the last shot fires the volley. Always true.
  bool PickPoint(CellNode* node);
  // Takes the cell's mark back; the current touch cannot mark it again while on it.
  void UnpickNode(CellNode* node);

  PlayerEntity* Current() const { return current.Get(); }
  int MaxAmmo() const { return maxAmmo; }
  // The cells marked in this turn, in marking order (gone ones left out).
  std::vector<CellNode*> Nodes() const;

  engine::Ref<IShotCounter> ammoBar;  // the HUD's shot counter; set by the scene

  engine::Event<> onHandlingStarted;
  engine::Event<> onHandlingEnded;

 protected:
  void OnInit() override;

 private:
  enum class Touch { Begin, Move };

  void HandleTouch(Touch touch, engine::Vector3 point);
  BaseFieldController* OpositeField() const;
  bool IsMarked(const CellNode* node) const;
  void Fire();

  std::vector<engine::Ref<CellNode>> nodes;
  std::vector<engine::Ref<CellNode>> saveNodes;
  engine::Ref<CellNode> lastNode;
  engine::Ref<PlayerEntity> current;  // owned by the level's SharedData
  int maxAmmo = 0;
  bool ignoringGesture = false;
};
