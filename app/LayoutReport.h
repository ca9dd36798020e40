#pragma once
// LayoutReport: tells a program that drives the window from outside (a test clicking
// through the window system) where the game can be touched. A component of an object kept
// across loads; at each frame's end (FrameLoop::FrameEndPhase) it writes, one line each,
// flushed at once:
//   salvo: layout button <Name> <x> <y>
//       a level button (ButtonPresser's names: StartButton, FightButton, ...) can be pressed
//       at that point; written when it becomes pressable and again whenever the point moves
//   salvo: layout cell <field> <column> <row> <x> <y>
//       a cell of the enemy field that a tap there marks (ScreenPoints::ForCell); all of
//       them, once per turn of the player, when the camera has come to rest (CameraSettle)
//   salvo: layout marked <field> <column> <row>
//       a cell took the player's mark (at once, when the player's handler announces it)
// Points are window coordinates (origin top-left, window units, rounded) from the screen
// pixels through `toWindow`; fields, columns and rows are BattleIndex's numbers.

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/ButtonPresser.h"
#include "app/CameraSettle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

class CellNode;
class HumanPlayerHandler;
namespace engine {
class Scene;
}

namespace salvo {

class LayoutReport : public engine::Component {
 public:
  using ToWindow = std::function<engine::Vector2(engine::Vector2)>;

  // Before the first frame; `out` must outlive the component.
  void Configure(std::ostream& out, ToWindow toWindow);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static constexpr std::array<LevelButton, 6> kButtons{LevelButton::Start, LevelButton::Fight, LevelButton::Buy,
                                                       LevelButton::Next, LevelButton::Retry, LevelButton::Bonus};

  void AfterFrame();
  void HandleSceneLoaded(engine::Scene& scene);
  void ReportButtons();
  void ReportCells(const HumanPlayerHandler& handler);
  void ReportMark(const CellNode* cell);
  std::optional<engine::Vector2> WindowPoint(engine::Vector2 screen) const;

  std::ostream* out = nullptr;
  ToWindow toWindow;
  ButtonPresser buttons;
  CameraSettle camera;
  engine::Ref<HumanPlayerHandler> handler;
  bool sceneChanged = true;
  std::array<std::optional<engine::Vector2>, kButtons.size()> buttonPoints;  // last written
  bool cellsReported = false;  // for the player's current turn
  engine::EventToken raiseToken = 0;
};

}  // namespace salvo
