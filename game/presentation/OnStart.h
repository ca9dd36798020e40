#pragma once
// OnStart: runs `trigger` once, before its first frame, at once (delay 0) or after `delay` real seconds.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

class OnStart : public engine::Component {
 public:
  float delay = 0.0f;  // real seconds
  engine::CallbackList<> trigger;

 protected:
  void BeforeFirstFrame() override;
};
