// Condition builders and the mode/type compatibility table (AnimatorCondition.h).
#include "engine/anim/AnimatorCondition.h"

namespace engine {

namespace {

// Cannot check that the mode suits the parameter, because only the name is known here;
// AnimatorController::TransitionProblem does that later through Accepts.
AnimatorCondition Make(std::string parameter, AnimatorConditionMode mode, float threshold) {
  AnimatorCondition c;
  c.parameter = std::move(parameter);
  c.mode = mode;
  c.threshold = threshold;
  return c;
}

}  // namespace

// The wanted value goes into the mode: BoolIs("x", false) gives IsFalse with threshold 0, not a
// comparison with 0.
AnimatorCondition AnimatorCondition::BoolIs(std::string parameter, bool value) {
  return Make(std::move(parameter), value ? AnimatorConditionMode::IsTrue : AnimatorConditionMode::IsFalse, 0.0f);
}

// Builds the same condition as BoolIs(parameter, true); the type of the named parameter tells a
// trigger from a bool.
AnimatorCondition AnimatorCondition::TriggerSet(std::string parameter) {
  return Make(std::move(parameter), AnimatorConditionMode::IsTrue, 0.0f);
}

// The cast to float rounds beyond 2^24: 16777217 is stored as 16777216. The other integer builders
// convert the same way.
AnimatorCondition AnimatorCondition::IntEquals(std::string parameter, int value) {
  return Make(std::move(parameter), AnimatorConditionMode::Equals, static_cast<float>(value));
}

AnimatorCondition AnimatorCondition::IntNotEquals(std::string parameter, int value) {
  return Make(std::move(parameter), AnimatorConditionMode::NotEquals, static_cast<float>(value));
}

AnimatorCondition AnimatorCondition::IntGreater(std::string parameter, int value) {
  return Make(std::move(parameter), AnimatorConditionMode::Greater, static_cast<float>(value));
}

AnimatorCondition AnimatorCondition::IntLess(std::string parameter, int value) {
  return Make(std::move(parameter), AnimatorConditionMode::Less, static_cast<float>(value));
}

AnimatorCondition AnimatorCondition::FloatGreater(std::string parameter, float value) {
  return Make(std::move(parameter), AnimatorConditionMode::Greater, value);
}

AnimatorCondition AnimatorCondition::FloatLess(std::string parameter, float value) {
  return Make(std::move(parameter), AnimatorConditionMode::Less, value);
}

// Pairs that give false make TransitionProblem reject the whole transition, for example Equals on
// a float or IsFalse on a trigger. A new parameter type needs its own case here, or every mode is
// refused for it.
bool AnimatorCondition::Accepts(AnimatorParameterType type, AnimatorConditionMode mode) {
  switch (type) {
    case AnimatorParameterType::Bool:
      return mode == AnimatorConditionMode::IsTrue || mode == AnimatorConditionMode::IsFalse;
    case AnimatorParameterType::Trigger:
      return mode == AnimatorConditionMode::IsTrue;
    case AnimatorParameterType::Int:
      return mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEquals ||
             mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    case AnimatorParameterType::Float:
      return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
  }
  return false;
}

}  // namespace engine
