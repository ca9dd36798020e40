/*
 * Answers where a finger can touch a cell or a ship, or begin a pan, with the help of the shared
 * ScreenPointTable. The cell and ship questions are passed straight on, while ForPan tries six
 * points in a fixed order and returns the first that passes its tests. No state is kept here, so
 * an answer holds only for the scene as it stood at the call.
 */
#include "app/ScreenPoints.h"

#include "app/ScreenPointTable.h"
#include "engine/ui/Screen.h"
#include "game/field/CellNode.h"
#include "game/presentation/AimView.h"
#include "game/presentation/TacticCameraPlacer.h"
#include "game/records/GameSettings.h"
#include "game/ships/ShipController.h"

namespace salvo {

std::optional<engine::Vector2> ScreenPoints::ForCell(const CellNode& cell) {
  return ScreenPointTable::Current().ForCell(cell);
}

std::optional<engine::Vector2> ScreenPoints::ForShip(const ShipController& ship) {
  return ScreenPointTable::Current().ForShip(ship);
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
  // With a screen 1000 high and a region from 200 to 800, this point lies at y 900 and the one
  // below at y 100.
  const engine::Vector2 above{midX, (region.top + height) * 0.5f};
  // A direction with y 0 counts as not down, so the lower strip is tried first.
  const bool down = direction.y < 0.0f;
  const engine::Vector2 candidates[] = {down ? above : below,
                                        down ? below : above,
                                        {midX, field.bottom - kBeside},
                                        {midX, field.top + kBeside},
                                        {field.left - kBeside, midY},
                                        {field.right + kBeside, midY}};
  const float m = kEdgeMargin;
  ScreenPointTable& table = ScreenPointTable::Current();
  for (engine::Vector2 point : candidates) {
    // A strip thinner than 8 pixels has its middle less than kEdgeMargin from the screen's edge,
    // so its candidate drops out here.
    if (point.x < m || point.y < m || point.x > static_cast<float>(engine::Screen::Width()) - m ||
        point.y > height - m || table.OverButton(point)) {
      continue;
    }
    // Outside the free region no cell is asked for. Inside it only a cell of the placer's own
    // field rules the point out.
    if (!InAimRegion(aim, point)) return point;
    const CellNode* hit = table.CellAt(point);
    if (!hit || hit->Owner() != placer->Field()) return point;
  }
  return std::nullopt;
}

bool ScreenPoints::InAimRegion(const AimView& aim, engine::Vector2 point) {
  const ScreenBox region = aim.Region();
  // Points on the region's border count as inside.
  return point.x >= region.left && point.x <= region.right && point.y >= region.bottom && point.y <= region.top;
}

}  // namespace salvo
