/*
 * Scales the camera brain's default blend time by the reduced-motion option. The authored time is
 * copied once before the first frame, and each change is worked out from that copy, so repeated
 * switching never compounds the share.
 */
#include "game/presentation/ReducedMotion.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/PlayerOptions.h"

// The brain's blend is authored by the scene builder before the first frame.
void ReducedMotion::BeforeFirstFrame() {
  if (!brain) brain = GetSceneObject().GetComponent<engine::CameraBrain>();
  engine::CameraBrain* b = brain.Get();
  if (!b) return;
  // Must be read before Apply() below, which overwrites this same field.
  authored = b->defaultBlend.time;
  started = true;
  option = PlayerOptions::ReducedMotion();
  if (Zarn::HandyPrefs::PrefsBool* flag = option.Get()) flag->OnValueChanged.Add(this, &ReducedMotion::HandleChange);
  Apply(PlayerOptions::IsMotionReduced());
}

void ReducedMotion::OnDestroy() {
  if (Zarn::HandyPrefs::PrefsBool* flag = option.Get()) flag->OnValueChanged.RemoveAll(this);
}

void ReducedMotion::HandleChange(const std::string&, const bool& on) { Apply(on); }

void ReducedMotion::Apply(bool reduced) {
  engine::CameraBrain* b = brain.Get();
  if (!b || !started) return;
  // An authored 2 s becomes 0.6 s while reduced.
  b->defaultBlend.time = reduced ? authored * kSwingShare : authored;
}
