/*
 * Projects cell boxes to pixels and works backwards from them to a camera zoom or pan. Project
 * feeds CellBox, whose boxes are merged into FieldBox or measured for the smallest side. The pan
 * ranges and FitInside have no closed formula: they move a copy of the pose, measure the box again
 * and correct by the error. Nothing is changed after construction, so the queries can be called in
 * any order.
 */
#include "game/presentation/AimFraming.h"
#include "engine/core/Trig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Mathf.h"

namespace {

constexpr int kSolveSteps = 4;
constexpr int kFitSteps = 12;       // zoom then centre, until the box is inside
constexpr float kFitShrink = 0.98f;  // each step past the first aims a little smaller  // Newton steps; the edges are linear along x, nearly so along z

float TanHalf(float fieldOfViewDeg) { return engine::Trig::Tan(fieldOfViewDeg * 0.5f * engine::Mathf::DegToRad); }

AimPose Moved(AimPose pose, engine::Vector3 offset) {
  pose.position = pose.position + offset;
  return pose;
}

}  // namespace

AimFraming::AimFraming(engine::Vector2 screen, std::vector<AimCell> cells) : screen_(screen), cells_(std::move(cells)) {}

// Turns the point into camera space, then divides by depth and lens width. On a 1000 by 500 screen
// with a 90 degree lens, a local point (5, 0, 10) gives ndcX 5 / (10 * 1 * 2) = 0.25, so x is 625.
engine::Vector3 AimFraming::Project(const AimPose& pose, engine::Vector3 world) const {
  engine::Vector3 local = engine::Quaternion::Inverse(pose.rotation) * (world - pose.position);
  float tanHalf = TanHalf(pose.fieldOfView);
  float aspect = screen_.y > 0.0f ? screen_.x / screen_.y : 1.0f;
  // Keeps the division finite at the camera's plane; the true depth is still returned in z, which
  // CellBox tests.
  float depth = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
  float ndcX = local.x / (depth * tanHalf * aspect);
  float ndcY = local.y / (depth * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * screen_.x, (ndcY + 1.0f) * 0.5f * screen_.y, local.z};
}

ScreenBox AimFraming::CellBox(const AimPose& pose, const AimCell& cell) const {
  constexpr float kInf = std::numeric_limits<float>::max();
  ScreenBox box{kInf, kInf, -kInf, -kInf};
  for (float sy : {-1.0f, 1.0f}) {
    for (float sx : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        engine::Vector3 corner =
            cell.centre + engine::Vector3{sx * cell.halfSize.x, sy * cell.halfHeight, sz * cell.halfSize.y};
        engine::Vector3 p = Project(pose, corner);
        // One corner at or behind the camera makes the whole box empty, since its projection would
        // be mirrored or unbounded. SmallestCellSide then gives 0 and ZoomFor keeps a zoom of 1.
        if (p.z <= 0.0f) return {};
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
      }
    }
  }
  return box;
}

ScreenBox AimFraming::FieldBox(const AimPose& pose) const {
  if (cells_.empty()) return {};
  ScreenBox field = CellBox(pose, cells_.front());
  for (const AimCell& cell : cells_) {
    ScreenBox box = CellBox(pose, cell);
    field = {std::min(field.left, box.left), std::min(field.bottom, box.bottom), std::max(field.right, box.right),
             std::max(field.top, box.top)};
  }
  return field;
}

float AimFraming::SmallestCellSide(const AimPose& pose) const {
  if (cells_.empty()) return 0.0f;
  float smallest = std::numeric_limits<float>::max();
  for (const AimCell& cell : cells_) {
    ScreenBox box = CellBox(pose, cell);
    smallest = std::min({smallest, box.Width(), box.Height()});
  }
  return std::max(smallest, 0.0f);
}

float AimFraming::ZoomFor(const AimPose& pose, float minSide) const {
  float side = SmallestCellSide(pose);
  if (side <= 0.0f) return 1.0f;
  return std::max(1.0f, minSide / side);
}

AimPose AimFraming::Zoomed(AimPose pose, float zoom) {
  // The tangent is divided, not the angle: 90 degrees at zoom 2 becomes about 53.1, not 45. A zoom
  // of zero or less leaves the lens alone.
  if (zoom > 0.0f) pose.fieldOfView = 2.0f * engine::Trig::Atan(TanHalf(pose.fieldOfView) / zoom) * engine::Mathf::RadToDeg;
  return pose;
}

PanRange AimFraming::RangeX(const AimPose& pose, const ScreenBox& region) const {
  return Range(pose, {1.0f, 0.0f, 0.0f}, false, region.left, region.right);
}

PanRange AimFraming::RangeZ(const AimPose& pose, const ScreenBox& region) const {
  return Range(pose, {0.0f, 0.0f, 1.0f}, true, region.bottom, region.top);
}

// Solves for the pan that puts the box's low edge on `low` and the one that puts its high
// edge on `high`; between the two the field is either inside the region or covers it.
PanRange AimFraming::Range(const AimPose& pose, engine::Vector3 axis, bool vertical, float low, float high) const {
  auto edge = [&](float t, bool lowEdge) {
    ScreenBox box = FieldBox(Moved(pose, axis * t));
    if (vertical) return lowEdge ? box.bottom : box.top;
    return lowEdge ? box.left : box.right;
  };
  auto solve = [&](bool lowEdge, float target) {
    float t = 0.0f;
    for (int step = 0; step < kSolveSteps; ++step) {
      float here = edge(t, lowEdge);
      // The slope is measured by panning one more unit. If the edge is at 100, the target at 40
      // and a unit moves it by -20, t grows by 3.
      float slope = edge(t + 1.0f, lowEdge) - here;
      // An edge that hardly answers to the pan would make the division below blow up.
      if (std::fabs(slope) < 1e-4f) break;
      t += (target - here) / slope;
    }
    return t;
  };
  float a = solve(true, low);
  float b = solve(false, high);
  // Which solution is lower depends on the field's size. With region 0 to 100 and -10 pixels per
  // unit, a field at 0 to 40 gives a = 0, b = -6; one at 0 to 160 gives a = 0, b = 6.
  return {std::min(a, b), std::max(a, b)};
}

engine::Vector3 AimFraming::FieldCentre() const {
  engine::Vector3 sum{};
  for (const AimCell& cell : cells_) sum = sum + cell.centre;
  return cells_.empty() ? sum : sum * (1.0f / static_cast<float>(cells_.size()));
}

engine::Vector2 AimFraming::ScreenPerWorld(const AimPose& pose) const {
  engine::Vector3 centre = Project(pose, FieldCentre());
  engine::Vector3 alongX = Project(Moved(pose, {1.0f, 0.0f, 0.0f}), FieldCentre());
  engine::Vector3 alongZ = Project(Moved(pose, {0.0f, 0.0f, 1.0f}), FieldCentre());
  // Measured by moving the camera, not the field, so the values are normally negative: a camera
  // going right shifts the field left.
  return {alongX.x - centre.x, alongZ.y - centre.y};
}

bool AimFraming::Inside(const ScreenBox& box, const ScreenBox& region) {
  return box.left >= region.left && box.right <= region.right && box.bottom >= region.bottom && box.top <= region.top;
}

// Perspective makes size and place depend on each other a little (a pan along z changes the
// depth), so the zoom and the centring are alternated until the box lies inside.
AimFit AimFraming::FitInside(const AimPose& pose, const ScreenBox& region) const {
  AimFit fit;
  if (cells_.empty() || region.Width() <= 0.0f || region.Height() <= 0.0f || Inside(FieldBox(pose), region)) return fit;
  auto posed = [&](const AimFit& f) { return Zoomed(Moved(pose, {f.pan.x, 0.0f, f.pan.y}), f.zoom); };
  for (int step = 0; step < kFitSteps; ++step) {
    ScreenBox box = FieldBox(posed(fit));
    // A box without size cannot be scaled, so the steps made so far are dropped and the pose is
    // kept.
    if (box.Width() <= 0.0f || box.Height() <= 0.0f) return {};
    // The tighter side decides: a 1000 by 800 box in an 800 by 400 region gives min(0.8, 0.5) =
    // 0.5. The later shrink leaves room for an edge that still sticks out when the sizes already
    // match.
    const float scale = std::min(region.Width() / box.Width(), region.Height() / box.Height()) * (step > 0 ? kFitShrink : 1.0f);
    fit.zoom = std::min(1.0f, fit.zoom * std::min(scale, 1.0f));
    const AimPose zoomed = posed(fit);
    box = FieldBox(zoomed);
    // Box and pixels per unit are both taken after the zoom, because it changes the offsets that
    // the pan must cancel.
    const engine::Vector2 perWorld = ScreenPerWorld(zoomed);
    // Half the difference of the edge sums is the distance between centres: region 0 to 800 and
    // box 100 to 500 give 100 pixels, and at -50 pixels per unit the pan changes by -2.
    const float dx = (region.left + region.right - box.left - box.right) * 0.5f;
    const float dy = (region.bottom + region.top - box.bottom - box.top) * 0.5f;
    if (std::fabs(perWorld.x) > 1e-4f) fit.pan.x += dx / perWorld.x;
    if (std::fabs(perWorld.y) > 1e-4f) fit.pan.y += dy / perWorld.y;
    // Tested with the new pan applied. If no step passes, the last zoom and pan are returned, so a
    // caller that needs certainty must test Inside itself.
    if (Inside(FieldBox(posed(fit)), region)) break;
  }
  return fit;
}
