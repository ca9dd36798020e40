/*
 * Finds screen points that a simulated finger can use, by going from the world to the screen and
 * back. For a cell or a ship, the world position is projected and filtered by Touchable, then the
 * game's own ray is cast from that point and must return the same object. For a pan the search
 * runs the other way: fixed candidate points are tried in order of preference until one neither
 * presses a button nor picks a cell of the enemy field. Nothing is kept between calls.
 */
#include "app/ScreenPoints.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/input/TouchRaycast.h"
#include "game/field/CellNode.h"
#include "game/presentation/AimView.h"
#include "game/presentation/TacticCameraPlacer.h"
#include "game/records/GameSettings.h"
#include "game/ships/ShipController.h"

namespace salvo {

namespace {

// A press there would press a button (one that takes presses: the event system leaves out
// buttons that are not interactable).
bool OverButton(engine::Vector2 point) {
  for (engine::Graphic* graphic : engine::UIEventSystem::RaycastAll(point)) {
    // The graphic under the finger may be a label or icon inside a button, so the search climbs
    // through the parents as well.
    for (engine::SceneObject* o = &graphic->GetSceneObject(); o; o = o->Parent()) {
      if (o->GetComponent<engine::Button>()) return true;
    }
  }
  return false;
}

// The screen point of a world point, when a finger could touch it there.
std::optional<engine::Vector2> Touchable(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  engine::Vector3 p = camera->WorldToScreenPoint(world);
  const float m = ScreenPoints::kEdgeMargin;
  // A point behind the camera can still project to coordinates inside the screen, so depth is
  // tested too. With a margin of 4 and a width of 800, x may run from 4 to 796.
  if (p.z <= 0.0f || p.x < m || p.y < m || p.x > static_cast<float>(engine::Screen::Width()) - m ||
      p.y > static_cast<float>(engine::Screen::Height()) - m) {
    return std::nullopt;
  }
  engine::Vector2 point{p.x, p.y};
  if (OverButton(point)) return std::nullopt;
  return point;
}

}  // namespace

std::optional<engine::Vector2> ScreenPoints::ForCell(const CellNode& cell) {
  GameSettings* settings = GameSettings::Instance();
  std::optional<engine::Vector2> point = Touchable(cell.Position());
  if (!settings || !point) return std::nullopt;
  // The cast's return value is not used: a null start makes a miss fail the comparison below, just
  // as another cell in front does.
  CellNode* hit = nullptr;
  TouchRaycast::Raycast(engine::Vector3{point->x, point->y, 0.0f}, settings->CellMask(), hit);
  return hit == &cell ? point : std::nullopt;
}

std::optional<engine::Vector2> ScreenPoints::ForShip(const ShipController& ship) {
  GameSettings* settings = GameSettings::Instance();
  std::optional<engine::Vector2> point = Touchable(ship.GetTransform().Position());
  if (!settings || !point) return std::nullopt;
  engine::RaycastHit hit;
  if (!TouchRaycast::Raycast(engine::Vector3{point->x, point->y, 0.0f}, settings->ShipMask(), hit)) return std::nullopt;
  engine::Collider* collider = hit.collider.Get();
  // The ray gives a collider, not a ship, so the ship is looked up on the collider's object and
  // compared by address; another ship in front gives no point.
  bool onShip = collider && collider->GetSceneObject().GetComponent<ShipController>() == &ship;
  return onShip ? point : std::nullopt;
}

std::optional<engine::Vector2> ScreenPoints::ForPan(const AimView& aim, engine::Vector2 direction) {
  GameSettings* settings = GameSettings::Instance();
  const TacticCameraPlacer* placer = aim.placer.Get();
  if (!settings || !placer) return std::nullopt;
  constexpr float kBeside = 14.0f;  // pixels outside the field's box
  const ScreenBox field = aim.FieldBox();
  const ScreenBox region = aim.Region();
  const float height = static_cast<float>(engine::Screen::Height());
  const float midX = (region.left + region.right) * 0.5f;
  const float midY = (region.bottom + region.top) * 0.5f;
  // The strip on the side the finger moves away from leaves it the longest way.
  const engine::Vector2 below{midX, region.bottom * 0.5f};
  // Screen y grows upwards. With a height of 1920 and a region from 300 to 1500, the lower strip's
  // middle is at 150 and the upper one's at 1710.
  const engine::Vector2 above{midX, (region.top + height) * 0.5f};
  // A purely sideways move has y = 0 and counts as not down, so it tries the lower strip first.
  const bool down = direction.y < 0.0f;
  const engine::Vector2 candidates[] = {down ? above : below,
                                        down ? below : above,
                                        {midX, field.bottom - kBeside},
                                        {midX, field.top + kBeside},
                                        {field.left - kBeside, midY},
                                        {field.right + kBeside, midY}};
  const float m = kEdgeMargin;
  for (engine::Vector2 point : candidates) {
    // A strip with no height puts its middle on the screen's edge, and a field that fills the
    // screen pushes the points beside it outside; the margin test drops both.
    if (point.x < m || point.y < m || point.x > static_cast<float>(engine::Screen::Width()) - m ||
        point.y > height - m || OverButton(point)) {
      continue;
    }
    // Outside the free region no cell test is made, and this is how the strip points are accepted.
    // Inside it, a touch on an enemy cell is refused, while empty water or a cell of another field
    // will do.
    if (!InAimRegion(aim, point)) return point;
    CellNode* hit = nullptr;
    TouchRaycast::Raycast(engine::Vector3{point.x, point.y, 0.0f}, settings->CellMask(), hit);
    if (!hit || hit->Owner() != placer->Field()) return point;
  }
  return std::nullopt;
}

bool ScreenPoints::InAimRegion(const AimView& aim, engine::Vector2 point) {
  const ScreenBox region = aim.Region();
  return point.x >= region.left && point.x <= region.right && point.y >= region.bottom && point.y <= region.top;
}

}  // namespace salvo
