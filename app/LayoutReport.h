#pragma once
// LayoutReport: tells a program that drives the window from outside (a test clicking
// through the window system) where the game can be touched. A component of an object kept
// across loads; at each frame's end (FrameLoop::FrameEndPhase) it writes, one line each,
// flushed at once:
//   salvo: layout button <Name> <x> <y>
//       a button of the loaded scenes, by its object's name (StartButton, FightButton,
//       QuitButton, ...), can be pressed at that point (ButtonPresser::PressPointOf); written
//       when it becomes pressable (again after it was hidden or covered) and whenever the
//       point moves
//   salvo: layout cell <field> <column> <row> <x> <y>
//       a cell of the enemy field that a tap there marks (ScreenPoints::ForCell); all of
//       them, once per turn of the player, when the camera has come to rest (CameraSettle)
//   salvo: layout marked <field> <column> <row>
//       a cell took the player's mark (at once, when the player's handler announces it)
// Points are window coordinates (origin top-left, window units, rounded) from the screen
// pixels through `toWindow`; fields, columns and rows are BattleIndex's numbers.

#include <iosfwd>
#include <optional>
#include <vector>

#include "app/CameraSettle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Function.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

class CellNode;
class HumanPlayerHandler;
namespace engine {
class Button;
class Scene;
}

namespace salvo {

class LayoutReport : public engine::Component {
 public:
  using ToWindow = engine::Function<engine::Vector2(engine::Vector2)>;

  // Before the first frame; `out` must outlive the component.
  void Configure(std::ostream& out, ToWindow toWindow);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct ShownButton {
    engine::Ref<engine::Button> button;
    engine::Vector2 point;  // last written
  };

  void AfterFrame();
  void HandleSceneLoaded(engine::Scene& scene);
  void ReportButtons();
  void ReportCells(const HumanPlayerHandler& handler);
  void ReportMark(const CellNode* cell);
  engine::Vector2 WindowPoint(engine::Vector2 screen) const;

  std::ostream* out = nullptr;
  ToWindow toWindow;
  std::vector<ShownButton> shown;  // the buttons pressable at the last frame's end
  CameraSettle camera;
  engine::Ref<HumanPlayerHandler> handler;
  bool sceneChanged = true;
  bool cellsReported = false;  // for the player's current turn
  engine::EventToken raiseToken = 0;
};

}  // namespace salvo
