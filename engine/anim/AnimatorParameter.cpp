// Type names for log lines.
#include "engine/anim/AnimatorParameter.h"

namespace engine {

// Returns string literals, so the pointer stays valid for the whole run and the caller must not
// free it.
const char* AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "integer";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "bool";
}

}  // namespace engine
