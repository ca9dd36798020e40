#pragma once
// NavigationAgent: moves its object over the navigable water (NavigationArea) toward a
// destination. Each frame (OnUpdate, game time) it turns its heading toward the
// destination about the world up axis by at most `angularSpeed` x frame time degrees, then
// moves forward along its heading by at most `speed` x frame time. It slows down only when
// the destination lies inside its turning circle (so it never circles a close destination)
// and turns on the spot while the destination is 90 degrees or more off its heading. The
// step that reaches the stopping distance goes straight to it. Distances are measured on
// the XZ plane; every step puts the object's y on the water plane of the destination.
//
// While it has a path the agent owns its object's heading: anything else turning the object
// meanwhile can hold it off for good (with the destination 90 degrees or more off the
// heading it only turns). A caller that finishes the approach itself sets stoppingDistance
// to where it takes over; inside it the agent neither moves nor turns the object.
//
// The path is the straight line to the destination: only the destination is checked
// against the navigable area, so a route across land between two areas is not avoided.
// Without any NavigationArea nothing is navigable: SetDestination and Warp fail.
// Left out: path finding, avoidance between agents, acceleration, off-mesh links.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class NavigationAgent : public Component {
 public:
  float speed = 3.5f;             // world units per second
  float angularSpeed = 120.0f;    // degrees per second; 0 keeps the heading and slides straight
  float stoppingDistance = 0.0f;  // world units; arrival within this distance

  // Starts moving to the point (taken onto the water plane). False, with the current
  // path kept, when the point is outside every navigable area or the agent is not active.
  bool SetDestination(Vector3 point);
  // Moves the object to the point (on the water plane) at once and drops the path. False,
  // with nothing moved, when the point is outside every navigable area.
  bool Warp(Vector3 point);
  // Halts and drops the path; IsStopped() stays true until the next SetDestination.
  void Stop();
  bool IsStopped() const { return stopped_; }

  // True from a successful SetDestination until arrival, Stop, Warp or disabling.
  bool HasPath() const { return hasPath_; }
  // XZ distance to the destination while there is a path; 0 otherwise.
  float RemainingDistance() const;
  // The last destination accepted, on the water plane.
  Vector3 Destination() const { return destination_; }
  // World units per second moved in the last frame; zero when not moving.
  Vector3 Velocity() const { return velocity_; }

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void TurnToward(Vector3 flatOffset, float maxDegrees);
  float HeadingError(Vector3 flatOffset) const;
  Vector3 ForwardStep(Vector3 flatOffset, float remaining, float step) const;
  void Arrive();

  Vector3 destination_{};
  Vector3 velocity_{};
  bool hasPath_ = false;
  bool stopped_ = false;
};

}  // namespace engine
