#pragma once
// TouchInputHandler: turns the first touch of each frame into "ON_INPUT" events
// (Start when it touches down, Continue while it moves, End when it lifts). A second finger
// is ignored. Switching reading off mid-gesture ends it, and with sendZeroOnDisable raises a
// final End input with all-zero points.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "framework/input/EInputState.h"

class TouchInputHandler : public engine::Component {
 public:
  bool ReceiveUserControll() const { return receiveUserControll; }
  void SetReceiveUserControll(bool value);

  void Reset();

  engine::Vector3 StartPoint() const { return startPoint; }
  engine::Vector3 EndPoint() const { return endPoint; }
  EInputState State() const { return state; }

  bool receiveUserControll = true;  // authored
  bool sendZeroOnDisable = true;

 protected:
  void OnUpdate() override;

 private:
  engine::Vector3 startPoint;
  engine::Vector3 endPoint;
  EInputState state = EInputState::None;
};
