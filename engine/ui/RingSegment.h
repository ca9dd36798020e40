#pragma once
// RingSegment: a widget that shows a part of a ring (an annular sector) in its colour,
// centred in its rectangle: the outer radius is half the rectangle's shorter side, the inner
// one innerRadius of it (0: a pie slice). Angles are degrees clockwise from straight up, the
// segment running from startDegrees to endDegrees (end > start; a span of 360 or more is the
// whole ring). An outline of outlineWidth canvas units in outlineColor runs along its edges.
// The reward wheel's zones are ring segments. It is hit by pointers over its rectangle, as
// every graphic is.

#include "engine/ui/Graphic.h"

namespace engine {

class RingSegment : public Graphic {
 public:
  float innerRadius = 0.5f;  // fraction of the outer radius, 0..1
  float startDegrees = 0.0f;
  float endDegrees = 360.0f;
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Clear();
};

}  // namespace engine
