#pragma once
// The pose of a scene object: local position, rotation and scale relative to its parent,
// and the world pose derived from the chain of parents (computed on demand, never stale).
// The hierarchy itself is owned by SceneObject; Transform offers the pose-aware view of it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Object;
class SceneObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetSceneObject() const { return *owner_; }
  const Object& OwnerObject() const;

  // Local pose, relative to the parent.
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkPoseChanged();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    MarkPoseChanged();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    MarkPoseChanged();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkPoseChanged();
  }

  // World pose.
  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // Product of the local scales up the chain (exact without rotated non-uniform scales).
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

  // Points and directions between this transform's local space and world space.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(Rotation()) * world;
  }

  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }

  // Hierarchy (delegates to the owning scene objects).
  Transform* Parent() const;
  // Reparents; with keepWorldPose the world position, rotation and scale stay as they were.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t ChildCount() const;
  Transform* GetChild(std::size_t index) const;
  // First direct child with this name, or null.
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

  // Pose stamps. Every change of a transform's local pose or of its parent takes a new
  // number from one rising count, so a world-space result computed when PoseClock() read N
  // still holds while PoseUnchangedSince(N) is true: no transform up the chain (this one
  // included) changed after it. Lets a caller keep world boxes or poses across frames and
  // check them with a walk up the parents instead of recomputing them.
  static std::uint64_t PoseClock() { return poseClock_; }
  bool PoseUnchangedSince(std::uint64_t clock) const;
  // PoseUnchangedSince(clock), and no transform below this one changed or was attached
  // after it either: every world-space result of the subtree still holds. The clock must
  // come from SubtreeClock().
  bool SubtreeUnchangedSince(std::uint64_t clock) const { return subtreeStamp_ <= clock && PoseUnchangedSince(clock); }
  // PoseClock(), taken by a reader that will ask SubtreeUnchangedSince with it. A change
  // marks the transforms above it only up to one already marked after the latest clock
  // taken: with no reader, or between two readings, a change costs no walk.
  static std::uint64_t SubtreeClock() {
    subtreeWatch_ = poseClock_;
    return poseClock_;
  }

  // The world pose as an affine map: a local point p lands at
  // origin + axes[0] * p.x + axes[1] * p.y + axes[2] * p.z (the axes carry the scales).
  struct WorldFrame {
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 origin{};

    Vector3 Point(Vector3 p) const { return axes[0] * p.x + axes[1] * p.y + axes[2] * p.z + origin; }
    Vector3 Direction(Vector3 v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
  };
  // This transform's frame, composed from the parents' frames and kept until a pose up the
  // chain changes: a steady transform answers with a flag test, a changed one recomputes
  // only the stale part of its chain. The frames compose as matrices do (a non-uniform scale
  // under a rotated parent shears, as drawn), so they can differ from the quaternion-based
  // queries above in the last bits; those stay as they are for the game's logic.
  const WorldFrame& LocalToWorld() const;

 private:
  friend class SceneObject;  // reparenting changes the pose too

  // A stale frame makes the frames below it stale too, so a frame found fresh has fresh
  // frames all the way up: marking stops at a transform already stale.
  void MarkPoseChanged() {
    poseStamp_ = ++poseClock_;
    MarkSubtreeChanged();
    if (!frameStale_) MarkFrameStale();
  }
  void MarkFrameStale();
  // Takes poseStamp_ as the subtree stamp of this transform and of those above it, up to
  // the first one already stamped after the latest SubtreeClock().
  void MarkSubtreeChanged();
  WorldFrame LocalFrame() const;

  static inline std::uint64_t poseClock_ = 0;
  static inline std::uint64_t subtreeWatch_ = 0;

  SceneObject* owner_;
  std::uint64_t poseStamp_ = ++poseClock_;
  std::uint64_t subtreeStamp_ = poseStamp_;  // the latest poseStamp_ in this subtree
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_ = Vector3::One();
  mutable WorldFrame frame_;
  mutable bool frameStale_ = true;
};

}  // namespace engine
