#pragma once
// InterfaceCover: whether the interface lies over a cell the player may tap. It gathers, for
// the frame as it is now, the screen-space widgets that draw and the cells in view, and
// reports every pair that overlaps. Rectangles are screen pixels, origin bottom-left.
//
// A drawn widget is a Graphic (an image, or a text with something to show) enabled on an
// active object under an enabled screen-space canvas, with a visible colour (alpha above
// kMinAlpha after its canvas groups) and a rectangle of some size. Left out:
//   - widgets of a modal screen (kModalScreens: the level's end screens, the settings panel,
//     the coin toss, the title screen) cover the game on purpose: a cell under one of them is out of view, and
//     the rest of the interface is checked against the cells beside them;
//   - transient widgets that take no touch (kTransient, by the name of the widget or of an
//     object above it: the lesson's pointing hand, the banner of turns and stages, the
//     floating words over the cells where projectiles land)
//     as long as they are no ray-cast target; one that takes touches is checked as any other.
//
// The cells in view: on the player's turn the enemy's field (the only one a tap marks),
// otherwise both fields (before the opponent has its field, the first other one) (the fleet is dragged on the own field, and a tap while the enemy
// fires or a swing runs must not find the interface in its way either). A cell's rectangle is
// its picking box (its collider's world bounds) through the main camera, cut to the screen;
// while the aim view can pan, cut to its free region too (a touch outside it pans the view
// and marks nothing). A cell cut to nothing is out of view. Overlaps of kTolerance pixels
// or less on either axis count as none (rounding at shared edges).

#include <string>
#include <vector>

#include "app/BattleIndex.h"
#include "engine/ui/Rect.h"

namespace salvo {

class ScreenPointTable;

struct DrawnWidget {
  std::string name;  // the widget's object, after its parent's: "OwnShips/Label"
  engine::Rect rect;
  bool modal = false;  // part of a modal screen
};

struct CellInView {
  CellRef cell;
  engine::Rect rect;
};

struct CoveredCell {
  std::string widget;
  CellRef cell;
  engine::Rect widgetRect;
  engine::Rect cellRect;
};

class InterfaceCover {
 public:
  static constexpr float kMinAlpha = 0.02f;
  static constexpr float kTolerance = 1.0f;
  static constexpr const char* kModalScreens[] = {"LevelEnd", "SettingsPanel", "CoinToss", "TitleScreen"};
  static constexpr const char* kTransient[] = {"Hand", "BuyHand", "Banner", "Callouts"};

  // Widgets that draw now, transient ones left out; among the graphics `table` holds, or
  // the shared table's brought up to date.
  static std::vector<DrawnWidget> DrawnWidgets();
  static std::vector<DrawnWidget> DrawnWidgets(const ScreenPointTable& table);
  // The cells in view that the player may tap, none under a modal screen.
  static std::vector<CellInView> TappableCells();
  // Every drawn widget of no modal screen over a tappable cell.
  static std::vector<CoveredCell> Covered();
  // The overlap of two rectangles, beyond the tolerance on both axes.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b);
};

}  // namespace salvo
