#pragma once
// ScreenPointTable: what a finger meets on the screen, gathered once for many questions
// (ScreenPoints' rules, see there). Current() brings the table up to date with the scene
// as it stands and returns it; its answers hold until anything in the scene changes, so a
// caller asks Current() once per batch of questions (every cell of a field, every button)
// and again after the frame or its own changes.
//
// What a refresh gathers, and what it keeps between refreshes:
//   - the graphics of the loaded scenes, in hierarchy order (UIEventSystem::Graphics(),
//     kept while the hierarchy stands still);
//   - the widgets that take touches now (UIEventSystem::TakesHits) and their screen
//     rectangles: one pass over the kept graphics;
//   at the first question about a cell or a ship after the refresh:
//   - the colliders on the cells' layers (GameSettings::CellMask), in the physics queries'
//     order, with their world boxes (recomputed only for a collider whose transform chain
//     or local box changed) and the screen boxes those cover through the touch camera;
//   - the cells' touch points, worked out on first ask and kept while the camera's pose and
//     lens, the screen's size, the rectangles of the widgets under buttons, the cells'
//     colliders and the cell's own position are what they were when it was worked out.
// So a question about one cell costs a projection and the ray tests against the few boxes
// whose screen box holds its point, and a repeated one a table look-up, never a walk of the
// interface or a test against every collider. Emptied by an engine reset.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/Ray.h"
#include "engine/ui/Rect.h"

class CellNode;
class ShipController;
namespace engine {
class Button;
class Camera;
class Collider;
class Graphic;
}  // namespace engine

namespace salvo {

class ScreenPointTable {
 public:
  // Pixels a collider's screen box is widened by before it is passed over for a touch ray:
  // the ray and the projection round differently in the last bits.
  static constexpr float kScreenBoxSlack = 1.0f;

  // The shared table, up to date with the scene as it is now.
  static ScreenPointTable& Current();

  // ScreenPoints::ForCell and ForShip.
  std::optional<engine::Vector2> ForCell(const CellNode& cell);
  std::optional<engine::Vector2> ForShip(const ShipController& ship);
  // A press there would press a button (a widget that takes touches, on or under a Button).
  bool OverButton(engine::Vector2 point) const;
  // The top-most widget a touch there meets (UIEventSystem::Raycast), or null.
  engine::Graphic* TopWidget(engine::Vector2 point) const;
  // The cell a touch there picks (TouchRaycast on the cell mask), or null.
  CellNode* CellAt(engine::Vector2 point);
  // The graphics and buttons of the loaded scenes (active or not), in hierarchy order, kept
  // while the hierarchy stands still (the graphics are UIEventSystem::Graphics()); an entry
  // reads null once its component is gone.
  const std::vector<engine::Ref<engine::Graphic>>& Graphics() const;
  const std::vector<engine::Ref<engine::Button>>& Buttons();

 private:
  // Everything of the cameras that the projection and the touch rays read.
  struct CameraKey {
    engine::Camera* main = nullptr;
    engine::Camera* rays = nullptr;  // TouchRaycast's camera
    engine::Vector3 position{};
    engine::Quaternion rotation{};
    engine::Vector3 rayPosition{};
    engine::Quaternion rayRotation{};
    float lens[8] = {};
    int screenWidth = 0;
    int screenHeight = 0;
    bool operator==(const CameraKey&) const = default;
  };
  struct TouchTarget {
    engine::Graphic* graphic = nullptr;
    engine::Rect rect;
    int sortOrder = 0;
    bool onButton = false;
  };
  struct PickBox {
    engine::Ref<engine::Collider> collider;
    engine::Vector3 localCenter{};
    engine::Vector3 localSize{};
    std::uint64_t poseClock = 0;  // Transform::PoseClock() when `box` was computed
    engine::OrientedBox box;
    engine::Rect screen;
    bool anywhere = false;  // a corner behind the camera: every ray may meet it
  };
  struct KeptPoint {
    engine::Vector3 position{};
    std::optional<engine::Vector2> point;
  };

  void Refresh();
  // Brings the camera and the pick boxes up to date at the first question about cells or
  // ships after a refresh, and drops the kept points when anything they depend on moved.
  void CheckCells();
  void GatherTargets();
  // Brings the pick boxes up to date; true when any of them changed.
  bool GatherPickBoxes();
  void ProjectPickBoxes();
  static CameraKey KeyNow();
  std::optional<engine::Vector2> Touchable(engine::Vector3 world);
  std::optional<engine::Vector2> WorkOutCell(const CellNode& cell);
  const engine::Collider* FirstPicked(engine::Vector2 point);

  std::vector<engine::Ref<engine::Button>> buttons;
  std::uint64_t buttonsCount = 0;  // SceneObject::HierarchyChangeCount() when gathered
  bool buttonsKept = false;
  std::vector<TouchTarget> targets;
  std::vector<engine::Rect> buttonRects;
  std::vector<engine::Rect> keptButtonRects;  // buttonRects when the kept points were worked out
  bool cellsChecked = false;
  std::vector<PickBox> pickBoxes;
  CameraKey camera;  // compared by address only; the cameras are used through the handles
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Camera> rayCamera;
  std::unordered_map<engine::ObjectId, KeptPoint> cells;
};

}  // namespace salvo
