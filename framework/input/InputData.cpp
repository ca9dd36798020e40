/*
 * Turns gesture points into input records and raises them as events, dropping repeats. Both
 * ProcessInput forms end in the longer one, which works out distance and direction, compares the
 * record with the shared last input, then stores and raises it. One source's input can therefore
 * suppress an equal one from another.
 */
#include "framework/input/InputData.h"

#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/NumberText.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/TouchInputHandler.h"
#include "framework/util/Vector3Math.h"

InputData InputData::lastInput;

namespace {

// Whether lastInput holds a raised input: a first input at (0, 0) equals the default one.
bool raisedAny = false;

const char* StateName(EInputState s) {
  switch (s) {
    case EInputState::None: return "None";
    case EInputState::Start: return "Start";
    case EInputState::Continue: return "Continue";
    case EInputState::End: return "End";
  }
  return "?";
}

std::string PointText(engine::Vector3 v) {
  // std::to_string's "%f".
  return "(" + engine::NumberText::Fixed(v.x, 6) + ", " + engine::NumberText::Fixed(v.y, 6) + ", " +
         engine::NumberText::Fixed(v.z, 6) + ")";
}

// lastInput spans scenes but not engine resets (test cases, tools replaying runs).
bool HookReset() {
  engine::EngineRuntime::ResetHooks().Add([] {
    InputData::lastInput = InputData();
    raisedAny = false;
  });
  return true;
}

}  // namespace

InputData::InputData(EInputState state, engine::Vector3 startPoint, engine::Vector3 endPoint)
    : state(state), startPoint(startPoint), endPoint(endPoint) {}

bool InputData::Equals(const InputData& other) const {
  return Vector3Math::CompareApproximately(startPoint, other.startPoint, COMPARE_GAP) &&
         Vector3Math::CompareApproximately(endPoint, other.endPoint, COMPARE_GAP);
}

std::string InputData::ToString() const {
  return std::string(StateName(state)) + " " + PointText(startPoint) + " -> " + PointText(endPoint);
}

InputData InputData::ProcessInput(const TouchInputHandler& handler) {
  return ProcessInput(handler.State(), handler.StartPoint(), handler.EndPoint(),
                      const_cast<TouchInputHandler*>(&handler), EInputSource::Finger);
}

InputData InputData::ProcessInput(EInputState state, engine::Vector3 start, engine::Vector3 end,
                                  engine::Component* eventer, EInputSource source) {
  // The static initializer runs once, on the first call, so the reset hook is not added again for
  // every input.
  static const bool hooked = HookReset();
  (void)hooked;
  InputData input(state, start, end);
  input.source = source;
  engine::Vector3 delta = state == EInputState::Start ? engine::Vector3::Zero() : end - start;
  input.distance = delta.Magnitude();
  // Below a length of 0.00001 the direction is zero, which avoids dividing by zero. A delta of (3,
  // 4, 0) gives distance 5 and direction (0.6, 0.8, 0).
  input.direction = delta.SqrMagnitude() < 1e-10f ? engine::Vector3::Zero() : delta / input.distance;
  // A repeat returns the earlier record, with its state and source. End passes regardless, so a
  // finger lifted without moving still raises one.
  if (raisedAny && input.Equals(lastInput) && state != EInputState::End) return lastInput;
  // Stored before raising, so that an input made by a listener during delivery is compared with
  // this one.
  lastInput = input;
  raisedAny = true;
  EventisOrrinExtension::OnEvent(eventer, EventsInput::OnInput, input);
  return input;
}
