#pragma once
// InputData: one gesture input, the parameter of "ON_INPUT". Points are screen pixels
// (z = 0). Two inputs are equal when their start points and their end points are each
// within COMPARE_GAP (squared distance) of each other; state, direction, distance and source
// take no part. ProcessInput raises an input unless it equals the last one raised (by any
// source) and is not an End. Source() says whether a finger or a lesson made it (a finger
// unless set).

#include <string>

#include "engine/core/Vector3.h"
#include "framework/input/EInputSource.h"
#include "framework/input/EInputState.h"

namespace engine {
class Component;
}

class TouchInputHandler;

class InputData {
 public:
  static constexpr float COMPARE_GAP = 0.01f;

  InputData() = default;
  InputData(EInputState state, engine::Vector3 startPoint, engine::Vector3 endPoint);

  EInputState State() const { return state; }
  void SetState(EInputState value) { state = value; }
  engine::Vector3 StartPoint() const { return startPoint; }
  void SetStartPoint(engine::Vector3 value) { startPoint = value; }
  engine::Vector3 EndPoint() const { return endPoint; }
  void SetEndPoint(engine::Vector3 value) { endPoint = value; }
  engine::Vector3 Direction() const { return direction; }
  void SetDirection(engine::Vector3 value) { direction = value; }
  float Distance() const { return distance; }
  void SetDistance(float value) { distance = value; }
  EInputSource Source() const { return source; }
  void SetSource(EInputSource value) { source = value; }

  bool Equals(const InputData& other) const;
  bool operator==(const InputData& other) const { return Equals(other); }
  std::string ToString() const;

  // The handler's gesture, made by a finger.
  static InputData ProcessInput(const TouchInputHandler& handler);
  static InputData ProcessInput(EInputState state, engine::Vector3 start, engine::Vector3 end,
                                engine::Component* eventer, EInputSource source);

  // The last input raised as an event, shared by every source for the whole run.
  static InputData lastInput;

 private:
  EInputState state = EInputState::None;
  EInputSource source = EInputSource::Finger;
  engine::Vector3 startPoint;
  engine::Vector3 endPoint;
  engine::Vector3 direction;
  float distance = 0.0f;
};
