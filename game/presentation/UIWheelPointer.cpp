/*
 * Turns one dial angle into a tip position, a needle slice and a highlighted zone. Place reads the
 * angle once per call and passes it to all three, so they agree within a frame. The static helpers
 * do the conversions between the dial's counter-clockwise degrees and the other conventions, and
 * Light remembers the last zone so that colours are rewritten only on a change.
 */
#include "game/presentation/UIWheelPointer.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

engine::Vector2 UIWheelPointer::PointAt(float degrees, float radius) {
  const float radians = degrees * engine::Mathf::DegToRad;
  // Sine is negated because positive angles turn left: 90 degrees gives (-radius, 0).
  return {-engine::Trig::Sin(radians) * radius, engine::Trig::Cos(radians) * radius};
}

float UIWheelPointer::SegmentDegrees(float dialDegrees) {
  // fmod keeps the sign of its first argument, so a dial at 30 gives -30, then 330.
  float turned = std::fmod(-dialDegrees, 360.0f);
  return turned < 0.0f ? turned + 360.0f : turned;
}

int UIWheelPointer::ZoneAt(float dialDegrees, const std::vector<engine::Vector3>& zoneAngles) {
  float angle = std::fmod(dialDegrees, 360.0f);
  // Zones are stated around zero, so 350 becomes -10. Both ends count, and a shared border goes to
  // the earlier zone.
  if (angle > 180.0f) angle -= 360.0f;
  if (angle < -180.0f) angle += 360.0f;
  for (std::size_t i = 0; i < zoneAngles.size(); ++i) {
    if (zoneAngles[i].x <= angle && angle <= zoneAngles[i].y) return static_cast<int>(i);
  }
  return -1;
}

void UIWheelPointer::Place() {
  const engine::Transform* turning = dial.Get();
  if (!turning) return;
  const float degrees = turning->LocalEulerAngles().z;
  if (auto* rect = GetSceneObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = PointAt(degrees, radius);
  TurnNeedle(degrees);
  Light(ZoneAt(degrees, zoneAngles));
}

void UIWheelPointer::TurnNeedle(float degrees) {
  engine::RingSegment* slice = needle.Get();
  if (!slice) return;
  // The start is not wrapped: at dial 0 a width of 4 spans -2 to 2, keeping the end above the
  // start.
  slice->startDegrees = SegmentDegrees(degrees) - needleWidth * 0.5f;
  slice->endDegrees = slice->startDegrees + needleWidth;
}

void UIWheelPointer::Light(int zone) {
  if (unlit.size() != zones.size()) {
    unlit.clear();
    for (const engine::Ref<engine::RingSegment>& segment : zones) {
      const engine::RingSegment* s = segment.Get();
      // A missing segment still gets an entry, so indices match `zones`.
      unlit.push_back(s ? ZoneLook{s->color, s->outlineColor, s->outlineWidth} : ZoneLook{});
    }
  }
  if (zone == lit) return;
  lit = zone;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    engine::RingSegment* segment = zones[i].Get();
    if (!segment) continue;
    const bool on = static_cast<int>(i) == zone;
    // Blends from the stored colour, so relighting never accumulates: at 0.45 a channel of 0.2
    // becomes 0.56.
    segment->color = on ? engine::Color::Lerp(unlit[i].color, engine::Color::White(), litBrighten) : unlit[i].color;
    segment->outlineColor = on ? litOutlineColor : unlit[i].outlineColor;
    segment->outlineWidth = on ? litOutlineWidth : unlit[i].outlineWidth;
  }
}
