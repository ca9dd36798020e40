#pragma once
// A parameter of an animation state machine: a named bool, integer, float or trigger with
// its default value. A trigger is a bool that a transition resets when it fires on it.

#include <string>

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;  // bools; triggers always start reset
  int defaultInt = 0;
  float defaultFloat = 0.0f;
};

const char* AnimatorParameterTypeName(AnimatorParameterType type);

}  // namespace engine
