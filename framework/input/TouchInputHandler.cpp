/*
 * Carries one gesture's state and points from frame to frame and hands the handler itself to
 * InputData::ProcessInput. Reset runs after an End has been passed on, so the final points are
 * still in place for that call. A frame without a touch leaves everything as it was.
 */
#include "framework/input/TouchInputHandler.h"

#include "engine/platform/Input.h"
#include "framework/input/InputData.h"

void TouchInputHandler::OnUpdate() {
  if (!receiveUserControll || engine::Input::TouchCount() == 0) return;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  engine::Vector3 p{touch.position.x, touch.position.y, 0.0f};
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      state = EInputState::Start;
      startPoint = p;
      break;
    case engine::TouchPhase::Moved:
      state = EInputState::Continue;
      // A Moved with no recorded start, as after a Reset in mid-touch, keeps both points at zero
      // instead of showing a drag from the screen origin.
      endPoint = startPoint.SqrMagnitude() >= 1e-10f ? p : engine::Vector3::Zero();
      break;
    case engine::TouchPhase::Ended:
      state = EInputState::End;
      endPoint = p;
      break;
    default:
      break;
  }
  if (state == EInputState::None) return;
  InputData::ProcessInput(*this);
  if (state == EInputState::End) Reset();
}

void TouchInputHandler::Reset() {
  startPoint = engine::Vector3::Zero();
  endPoint = engine::Vector3::Zero();
  state = EInputState::None;
}

void TouchInputHandler::SetReceiveUserControll(bool value) {
  if (receiveUserControll == value) return;
  receiveUserControll = value;
  if (value) return;
  Reset();
  if (!sendZeroOnDisable) return;
  state = EInputState::End;
  InputData::ProcessInput(*this);
  state = EInputState::None;
}
