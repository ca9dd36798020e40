#pragma once
// UIWheelPointer: shows where a turning transform points, for screens that cannot draw a
// turned widget. Each frame, from `dial`'s local angle about z (0 degrees straight up,
// positive angles counter-clockwise):
//   - its own widget (the needle's tip) is placed on a circle of `radius` canvas units
//     around its anchor;
//   - `needle`, a ring segment over the wheel (innerRadius 0: a slice from the centre),
//     is turned to span needleWidth degrees about that angle;
//   - of `zones` (ring segments, one per entry of `zoneAngles`: (lowest, highest, ...) in the
//     dial's degrees, the first holding the angle wins, as the reward wheel reads them) the
//     one under the needle is lit: its own colour litBrighten of the way to white, with a
//     litOutlineWidth outline of litOutlineColor; the others show their own colour and
//     outline, taken when they are first seen.
// Ring segments count clockwise from straight up: a dial angle a is the segment angle -a.
// Without a dial it stays where it is.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/RingSegment.h"

class UIWheelPointer : public engine::Component {
 public:
  engine::Ref<engine::Transform> dial;
  float radius = 0.0f;  // canvas units
  engine::Ref<engine::RingSegment> needle;
  float needleWidth = 4.0f;  // degrees
  std::vector<engine::Ref<engine::RingSegment>> zones;
  std::vector<engine::Vector3> zoneAngles;  // (lowest, highest, multiplier), dial degrees
  float litBrighten = 0.45f;  // 0..1 of the way to white
  engine::Color litOutlineColor = engine::Color::White();
  float litOutlineWidth = 0.0f;

  // The point of the circle at `degrees`, relative to its centre.
  static engine::Vector2 PointAt(float degrees, float radius);
  // The dial angle as a ring segment's: clockwise from straight up, within 0..360.
  static float SegmentDegrees(float dialDegrees);
  // The index of the first zone holding the dial angle (any turn), or -1.
  static int ZoneAt(float dialDegrees, const std::vector<engine::Vector3>& zoneAngles);
  int LitZone() const { return lit; }
  void Place();

 protected:
  void OnCreate() override { Place(); }
  void OnLateUpdate() override { Place(); }

 private:
  struct ZoneLook {
    engine::Color color;
    engine::Color outlineColor;
    float outlineWidth = 0.0f;
  };
  void TurnNeedle(float degrees);
  void Light(int zone);

  std::vector<ZoneLook> unlit;  // the zones' own looks, in zones' order
  int lit = -1;
};
