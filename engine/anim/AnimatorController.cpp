// Building and validating controller descriptions (AnimatorController.h).
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// The view is copied into a std::string first, because a string literal and a string_view cannot
// be joined with +.
std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// The typed Add functions all end here, so a name is unique across types: AddFloat("x") after
// AddBool("x") logs an error and the bool stays. Parameters are appended and never removed, so an
// index from FindParameter stays valid.
AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter) {
  if (FindParameter(parameter.name) >= 0) {
    Log::Error("AnimatorController " + Quoted(name_) + ": parameter " + Quoted(parameter.name) + " added twice");
  } else {
    parameters_.push_back(std::move(parameter));
  }
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Bool;
  p.defaultBool = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddInteger(std::string name, int defaultValue) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Int;
  p.defaultInt = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Float;
  p.defaultFloat = defaultValue;
  return AddParameter(std::move(p));
}

// Sets no default value, since a trigger has no starting value to choose.
AnimatorController& AnimatorController::AddTrigger(std::string name) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Trigger;
  return AddParameter(std::move(p));
}

// For a name already in use, the existing state is returned with its old length and loop flag, and
// the new values are dropped. Whatever the caller then sets through the reference changes that
// first state.
AnimatorState& AnimatorController::AddState(std::string name, float lengthSeconds, bool loop) {
  int existing = FindState(name);
  if (existing >= 0) {
    Log::Error("AnimatorController " + Quoted(name_) + ": state " + Quoted(name) + " added twice");
    return states_[static_cast<std::size_t>(existing)];
  }
  AnimatorState s;
  s.name = std::move(name);
  s.length = lengthSeconds;
  s.loop = loop;
  states_.push_back(std::move(s));
  // The reference survives later additions because states_ is a deque, whose push_back does not
  // move existing elements; a vector would break this.
  return states_.back();
}

// The names are stored without a lookup, so a transition may be added before the states it joins.
// TransitionProblem resolves them later. Two transitions between the same states are both kept, in
// the order added.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  AnimatorTransition t;
  t.fromAnyState = true;
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

// An unknown default name falls back to the first state, although Validate still reports it. The
// result is a reference, so the empty case needs a static string that outlives the call.
const std::string& AnimatorController::DefaultStateName() const {
  static const std::string none;
  if (!defaultState_.empty() && FindState(defaultState_) >= 0) return defaultState_;
  return states_.empty() ? none : states_.front().name;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Gives write access to a state already added, or null for an unknown name.
AnimatorState* AnimatorController::State(std::string_view name) {
  int i = FindState(name);
  return i < 0 ? nullptr : &states_[static_cast<std::size_t>(i)];
}

// Returns the first problem found, or an empty string for a usable transition. With both ends
// unknown, just the source is named. The parameter index must be checked before it is used to read
// the type.
std::string AnimatorController::TransitionProblem(const AnimatorTransition& t) const {
  if (!t.fromAnyState && FindState(t.from) < 0) return "transition from unknown state " + Quoted(t.from);
  if (FindState(t.to) < 0) return "transition to unknown state " + Quoted(t.to);
  for (const AnimatorCondition& c : t.conditions) {
    int p = FindParameter(c.parameter);
    if (p < 0) return "condition on unknown parameter " + Quoted(c.parameter);
    AnimatorParameterType type = parameters_[static_cast<std::size_t>(p)].type;
    if (!AnimatorCondition::Accepts(type, c.mode)) {
      return "condition mode does not suit the " + std::string(AnimatorParameterTypeName(type)) + " parameter " +
             Quoted(c.parameter);
    }
  }
  // Such a transition would have nothing to wait for, so it is refused instead of firing at the
  // first check.
  if (t.conditions.empty() && !t.hasExitTime) return "transition without conditions or exit time";
  return {};
}

bool AnimatorController::IsUsable(const AnimatorTransition& transition) const {
  return TransitionProblem(transition).empty();
}

// Carries on after a problem so that one call reports as much as possible, with at most one line
// for each transition. An unset default state is no error, since DefaultStateName then takes the
// first state.
bool AnimatorController::Validate() const {
  bool ok = true;
  if (states_.empty()) {
    Log::Error("AnimatorController " + Quoted(name_) + ": no states");
    ok = false;
  }
  if (!defaultState_.empty() && FindState(defaultState_) < 0) {
    Log::Error("AnimatorController " + Quoted(name_) + ": unknown default state " + Quoted(defaultState_));
    ok = false;
  }
  for (const AnimatorTransition& t : transitions_) {
    std::string problem = TransitionProblem(t);
    if (problem.empty()) continue;
    std::string origin = t.fromAnyState ? "any state" : Quoted(t.from);
    Log::Error("AnimatorController " + Quoted(name_) + ": " + problem + " (" + origin + " -> " + Quoted(t.to) + ")");
    ok = false;
  }
  return ok;
}

}  // namespace engine
