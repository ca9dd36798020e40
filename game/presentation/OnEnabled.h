#pragma once
// OnEnabled: runs `trigger` each time it is enabled, at once (delay 0) or after `delay` real seconds.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

class OnEnabled : public engine::Component {
 public:
  float delay = 0.0f;  // real seconds
  engine::CallbackList<> trigger;

 protected:
  void OnEnable() override;
};
