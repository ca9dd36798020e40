/*
 * Derives world poses from local ones by recursing up the owners' parent chain, and turns
 * world-space writes back into local values against that same chain. Only local position, rotation
 * and scale are authoritative. The setters here end by marking the pose changed, which takes a new
 * stamp, passes it to the ancestors for subtree readers and makes the cached frames below stale.
 * LocalToWorld rebuilds such a frame when next asked.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// A zero scale has no inverse, so that axis yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

const Object& Transform::OwnerObject() const { return *owner_; }

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then translate. With scale 2, no rotation and position (5,0,0), local
  // (1,0,0) becomes (7,0,0) in the parent's space, which the parent then maps onward.
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* p = Parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = Parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  // Undoes TransformPoint's steps in reverse order, once the ancestors' part has been removed.
  Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  return {SafeDivide(v.x, localScale_.x), SafeDivide(v.y, localScale_.y), SafeDivide(v.z, localScale_.z)};
}

Vector3 Transform::Position() const {
  const Transform* p = Parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = Parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  MarkPoseChanged();
}

Quaternion Transform::Rotation() const {
  const Transform* p = Parent();
  return p ? p->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = Parent();
  // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing keeps
  // rounding errors from building up over repeated writes.
  localRotation_ = (p ? Quaternion::Inverse(p->Rotation()) * world : world).Normalized();
  MarkPoseChanged();
}

Vector3 Transform::LossyScale() const {
  const Transform* p = Parent();
  return p ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::Translate(Vector3 offset, Space space) {
  // A Self offset is rotated but not scaled, so its length is in world units.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 d = worldPoint - Position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (d.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::Parent() const {
  SceneObject* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  SceneObject* newParent = parent ? &parent->GetSceneObject() : nullptr;
  if (newParent == owner_->Parent()) return;
  // The world pose must be read before Reparent, because afterwards the same calls would go
  // through the new parent.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();
  if (!owner_->Reparent(newParent)) return;
  if (!keepWorldPose) return;
  SetPosition(position);
  SetRotation(rotation);
  // World scale 2 under a parent of scale 4 gives local scale 0.5.
  Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                 SafeDivide(scale.z, parentScale.z)};
  MarkPoseChanged();
}

std::size_t Transform::ChildCount() const { return owner_->ChildCount(); }

Transform* Transform::GetChild(std::size_t index) const {
  SceneObject* c = owner_->Child(index);
  return c ? &c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view childName) const {
  for (std::size_t i = 0; i < owner_->ChildCount(); ++i) {
    SceneObject* c = owner_->Child(i);
    if (c->Name() == childName) return &c->GetTransform();
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->Parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

bool Transform::PoseUnchangedSince(std::uint64_t clock) const {
  for (const Transform* t = this; t; t = t->Parent()) {
    // A stamp equal to the clock was taken before the reading, so it counts as unchanged.
    if (t->poseStamp_ > clock) return false;
  }
  return true;
}

// A stamp above the latest reading tells every reader of the subtree that it changed, and
// the transforms above such a one carry one too, so the walk up may stop there. This one
// (perhaps just attached under a new parent) always takes the stamp, and its parents are
// walked from the start.
void Transform::MarkSubtreeChanged() {
  subtreeStamp_ = poseStamp_;
  // With the watch at 10 and a new stamp of 12, a parent at 9 becomes 12; a grandparent at 11 ends
  // the walk, as it already reads as changed.
  for (Transform* t = Parent(); t && t->subtreeStamp_ <= subtreeWatch_; t = t->Parent()) t->subtreeStamp_ = poseStamp_;
}

void Transform::MarkFrameStale() {
  frameStale_ = true;
  for (std::size_t i = 0; i < owner_->ChildCount(); ++i) {
    Transform& child = owner_->Child(i)->GetTransform();
    if (!child.frameStale_) child.MarkFrameStale();
  }
}

// The columns of the local rotation's matrix, scaled: one product per entry of the unit
// quaternion's matrix, where rotating each axis by it would take a full rotation each.
Transform::WorldFrame Transform::LocalFrame() const {
  const Quaternion& q = localRotation_;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  WorldFrame f;
  // Holds for unit quaternions. A 90 degree turn about z has zz = wz = 0.5, so this axis becomes
  // (0,1,0) times the x scale.
  f.axes[0] = Vector3{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)} * localScale_.x;
  f.axes[1] = Vector3{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)} * localScale_.y;
  f.axes[2] = Vector3{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)} * localScale_.z;
  f.origin = localPosition_;
  return f;
}

const Transform::WorldFrame& Transform::LocalToWorld() const {
  if (!frameStale_) return frame_;
  WorldFrame local = LocalFrame();
  if (const Transform* p = Parent()) {
    // The parent is refreshed before this flag is cleared, so a fresh frame never sits below a
    // stale one. Axes take no origin; only the position does.
    const WorldFrame& parent = p->LocalToWorld();
    for (Vector3& axis : local.axes) axis = parent.Direction(axis);
    local.origin = parent.Point(local.origin);
  }
  frame_ = local;
  frameStale_ = false;
  return frame_;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return *t;
}

}  // namespace engine
