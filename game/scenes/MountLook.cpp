#include "game/scenes/MountLook.h"

void MountLook::OnLateUpdate() {
  const engine::Transform* from = source.Get();
  // Only a change is written: a pose write marks the look's transforms as moved.
  if (from && !(from->LocalRotation() == GetTransform().LocalRotation())) GetTransform().SetLocalRotation(from->LocalRotation());
}
