#pragma once
// A condition of a transition: one parameter compared with a threshold.
//   bools:    IsTrue / IsFalse
//   triggers: IsTrue (the trigger is set; firing the transition resets it)
//   integers: Equals / NotEquals / Greater / Less
//   floats:   Greater / Less (strict)
// Integer thresholds are stored as floats (exact up to 2^24).

#include <string>

#include "engine/anim/AnimatorParameter.h"

namespace engine {

enum class AnimatorConditionMode { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::IsTrue;
  float threshold = 0.0f;

  static AnimatorCondition BoolIs(std::string parameter, bool value);
  static AnimatorCondition TriggerSet(std::string parameter);
  static AnimatorCondition IntEquals(std::string parameter, int value);
  static AnimatorCondition IntNotEquals(std::string parameter, int value);
  static AnimatorCondition IntGreater(std::string parameter, int value);
  static AnimatorCondition IntLess(std::string parameter, int value);
  static AnimatorCondition FloatGreater(std::string parameter, float value);
  static AnimatorCondition FloatLess(std::string parameter, float value);

  // Whether this mode can be used with a parameter of this type.
  static bool Accepts(AnimatorParameterType type, AnimatorConditionMode mode);
};

}  // namespace engine
