#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

const Object& Transform::OwnerObject() const { return *owner_; }

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* p = Parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = Parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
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
  SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 d = worldPoint - Position();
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
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();
  if (!owner_->Reparent(newParent)) return;
  if (!keepWorldPose) return;
  SetPosition(position);
  SetRotation(rotation);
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
    if (t->poseStamp_ > clock) return false;
  }
  return true;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return *t;
}

}  // namespace engine
