#pragma once
// OnAwake: runs `trigger` once, at its creation, at once (delay 0) or after `delay` real seconds.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

class OnAwake : public engine::Component {
 public:
  float delay = 0.0f;  // real seconds
  engine::CallbackList<> trigger;

 protected:
  void OnCreate() override;
};
