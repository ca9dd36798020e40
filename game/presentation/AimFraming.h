#pragma once
// AimFraming: where a perspective camera pose shows a field's cells on the screen, and the
// zoom and pan range that keep every cell at least a fingertip wide while the rest of the
// field stays reachable. Pure geometry, no scene: the aim view feeds it the tactic camera's
// pose, the screen and the cells.
//
// Conventions are the camera's: the pose looks along its local +z with +y up; screen points
// are pixels from the bottom-left corner; fieldOfView is vertical, in degrees. A cell is a
// square on the water: its centre and its half extents along world x and z (or a box, with a
// half height).
//
// Zoom narrows the lens: a zoom of k divides tan(fieldOfView / 2) by k, which scales every
// projected offset from the screen's centre by k. Pan moves the camera in the water's plane
// (world x and z); the range of a pan is where the field's screen box either stays inside a
// region (a field smaller than the region) or keeps covering it (a larger field).

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

struct AimPose {
  engine::Vector3 position{};
  engine::Quaternion rotation{};
  float fieldOfView = 60.0f;  // degrees, vertical
};

struct AimCell {
  engine::Vector3 centre{};
  engine::Vector2 halfSize{};  // world units along x and z
  float halfHeight = 0.0f;     // world units along y: a box (a cell's picking box), not a square
};

// An axis-aligned screen box in pixels.
struct ScreenBox {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
  bool operator==(const ScreenBox&) const = default;
};

// A lens zoom and a pan in the water's plane (world x and z) for a camera pose.
struct AimFit {
  float zoom = 1.0f;
  engine::Vector2 pan{};
};

struct PanRange {
  float low = 0.0f;
  float high = 0.0f;

  float Clamp(float value) const { return value < low ? low : (value > high ? high : value); }
  bool Moves() const { return high - low > 1e-4f; }
};

class AimFraming {
 public:
  // `screen` is the view's size in pixels.
  AimFraming(engine::Vector2 screen, std::vector<AimCell> cells);

  // The screen point of a world point; z is the depth along the pose's forward (negative
  // behind the camera).
  engine::Vector3 Project(const AimPose& pose, engine::Vector3 world) const;
  ScreenBox CellBox(const AimPose& pose, const AimCell& cell) const;
  // The box around every cell.
  ScreenBox FieldBox(const AimPose& pose) const;
  // The smallest side of any cell's box, in pixels; 0 without cells or with a cell behind
  // the camera.
  float SmallestCellSide(const AimPose& pose) const;
  // The zoom (1 or more) that brings the smallest cell side to `minSide` pixels.
  float ZoomFor(const AimPose& pose, float minSide) const;
  static AimPose Zoomed(AimPose pose, float zoom);

  // Pan range in world units along world x (horizontal screen edges against the region's
  // left and right) and along world z (vertical edges against its bottom and top).
  PanRange RangeX(const AimPose& pose, const ScreenBox& region) const;
  PanRange RangeZ(const AimPose& pose, const ScreenBox& region) const;
  // How far the field's centre moves on the screen, in pixels, per world unit of pan.
  engine::Vector2 ScreenPerWorld(const AimPose& pose) const;
  // The zoom (at most 1: the lens only widens) and pan that bring every cell's box inside
  // the region, the field's box centred in it; zoom 1 and no pan when the pose shows them
  // inside it already. A region of no size keeps the pose.
  AimFit FitInside(const AimPose& pose, const ScreenBox& region) const;
  static bool Inside(const ScreenBox& box, const ScreenBox& region);

  const std::vector<AimCell>& Cells() const { return cells_; }

 private:
  PanRange Range(const AimPose& pose, engine::Vector3 axis, bool vertical, float low, float high) const;
  engine::Vector3 FieldCentre() const;

  engine::Vector2 screen_;
  std::vector<AimCell> cells_;
};
