#pragma once
// ReducedMotion: the reduced-motion option's effect on the camera. It sits on the main
// camera next to its CameraBrain: while the option is on (PlayerOptions::ReducedMotion) the
// brain's swings between shots take kSwingShare of the time authored for them; off, the
// authored time. It follows the option's changes at once (the settings panel). A shake or
// any other motion only for show asks PlayerOptions::IsMotionReduced() and leaves itself out.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/prefs/PrefsBool.h"

namespace engine {
class CameraBrain;
}

class ReducedMotion : public engine::Component {
 public:
  static constexpr float kSwingShare = 0.3f;

  engine::Ref<engine::CameraBrain> brain;

  float AuthoredSwing() const { return authored; }

 protected:
  void BeforeFirstFrame() override;
  void OnDestroy() override;

 private:
  void Apply(bool reduced);
  void HandleChange(const std::string& key, const bool& on);

  engine::Ref<Zarn::HandyPrefs::PrefsBool> option;
  float authored = 0.0f;  // seconds
  bool started = false;
};
