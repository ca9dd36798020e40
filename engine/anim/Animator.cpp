// Parameter access and the per-frame state machine step (Animator.h).
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The resting animators, in no particular order: each one leaves the list when it wakes or
// is deleted, so the pointers are always valid. Never freed: animators deleted at exit still
// leave it.
std::vector<Animator*>& RestingAnimators() {
  static auto* resting = new std::vector<Animator*>();
  return *resting;
}

}  // namespace

// The resting animators' steps: each live one's time advances as Step would advance it in a
// state without transitions.
void Animator::AdvanceResting() {
  // Speed and time source are read afresh each frame, so SetSpeed and SetUnscaledTime act on a
  // resting animator without waking it.
  const double scaled = Time::DeltaTime(), real = Time::RealDeltaTime();
  for (Animator* a : RestingAnimators()) {
    // A disabled animator keeps its place in the list while its time stands still.
    if (!a->IsActiveAndEnabled() || a->IsDestroyPending()) continue;
    const double dt = (a->unscaledTime_ ? real : scaled) * a->speed_;
    if (dt > 0.0) a->time_ += dt;
  }
}

// Removes in constant time by moving the last animator into the freed place: taking A out of [A,
// B, C] leaves [C, B], with C's restIndex_ now 0. When this animator is itself the last, the move
// writes its own index back, so the reset to -1 has to come at the end.
void Animator::LeaveRestList() {
  if (restIndex_ < 0) return;
  std::vector<Animator*>& resting = RestingAnimators();
  const auto at = static_cast<std::size_t>(restIndex_);
  resting[at] = resting.back();
  resting[at]->restIndex_ = restIndex_;
  resting.pop_back();
  restIndex_ = -1;
}

Animator::~Animator() { LeaveRestList(); }

// An animator may rest only once its state has been entered, because the entering is done by Step,
// which no longer runs for it afterwards. The static hook is added a single time, when the first
// animator rests, and serves the whole list.
void Animator::RestIfStepless() {
  if (!stepless_ || enterPending_ || next_ >= 0 || current_ < 0 || UpdatesResting()) return;
  static const EventToken advance = FrameLoop::InputPhase().Add([] { AdvanceResting(); });
  (void)advance;
  RestUpdates();
  // Already listed: a second entry would advance the time twice per frame and leave a stale
  // pointer behind after LeaveRestList.
  if (restIndex_ >= 0) return;
  restIndex_ = static_cast<int>(RestingAnimators().size());
  RestingAnimators().push_back(this);
}

// The new default state must be entered by a Step, so the animator wakes and leaves the rest list
// first. The resolved transitions point into the old controller and are dropped with it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  WakeUpdates();
  LeaveRestList();
  stepless_ = false;
  controller_ = std::move(controller);
  values_.clear();
  anyState_.clear();
  fromState_.clear();
  current_ = -1;
  next_ = -1;
  time_ = nextTime_ = blendTime_ = blendDuration_ = 0.0;
  enterPending_ = false;
  // Tells an Enter, Exit or Play still running further up the call stack that its state is gone,
  // so it stops.
  ++changes_;
  if (!controller_) return;
  controller_->Validate();
  for (const AnimatorParameter& p : controller_->Parameters()) {
    Value v;
    // Only a Bool takes its default here; a trigger shares the field b but starts unset.
    v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
    v.i = p.defaultInt;
    v.f = p.defaultFloat;
    values_.push_back(v);
  }
  ResolveTransitions();
  stepless_ = anyState_.empty() &&
              std::all_of(fromState_.begin(), fromState_.end(), [](const std::vector<Transition>& t) { return t.empty(); });
  // Without a default state the index stays negative, nothing is pending, and Step returns at once
  // until Play picks a state.
  current_ = controller_->FindState(controller_->DefaultStateName());
  enterPending_ = current_ >= 0;
}

// Turns names into indexes once, so steps compare numbers only. The description pointers stay
// valid because controller_ keeps the controller alive. Indexes are used unchecked from here on,
// so a transition that IsUsable rejects must not get past the first test.
void Animator::ResolveTransitions() {
  fromState_.resize(controller_->States().size());
  for (const AnimatorTransition& d : controller_->Transitions()) {
    if (!controller_->IsUsable(d)) continue;
    Transition t;
    t.to = controller_->FindState(d.to);
    t.description = &d;
    // Kept in the same order as d.conditions: CanFire pairs the two lists by position.
    for (const AnimatorCondition& c : d.conditions) t.conditionParameters.push_back(controller_->FindParameter(c.parameter));
    if (d.fromAnyState) {
      anyState_.push_back(std::move(t));
    } else {
      fromState_[static_cast<std::size_t>(controller_->FindState(d.from))].push_back(std::move(t));
    }
  }
}

// Returns -1 after a warning for a missing controller, an unknown name or a wrong type, and
// callers then leave the values alone. With allowTrigger a trigger also passes, which GetBool uses
// to read one as a bool; SetBool does not.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, bool allowTrigger) const {
  if (!controller_) {
    Log::Warning("Animator " + Quoted(DisplayName()) + ": no controller", this);
    return -1;
  }
  int i = controller_->FindParameter(name);
  if (i < 0) {
    Log::Warning("Animator " + Quoted(DisplayName()) + ": parameter " + Quoted(name) + " does not exist", this);
    return -1;
  }
  AnimatorParameterType actual = controller_->Parameters()[static_cast<std::size_t>(i)].type;
  bool fits = actual == type || (allowTrigger && actual == AnimatorParameterType::Trigger);
  if (!fits) {
    Log::Warning("Animator " + Quoted(DisplayName()) + ": parameter " + Quoted(name) + " is not a " +
                     AnimatorParameterTypeName(type),
                 this);
    return -1;
  }
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  int i = ParameterIndex(name, AnimatorParameterType::Bool);
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Bool, true);
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

void Animator::SetInteger(std::string_view name, int value) {
  int i = ParameterIndex(name, AnimatorParameterType::Int);
  if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Int);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  int i = ParameterIndex(name, AnimatorParameterType::Float);
  if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  int i = ParameterIndex(name, AnimatorParameterType::Trigger);
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  int i = ParameterIndex(name, AnimatorParameterType::Trigger);
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Trigger);
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// Installs the new state before calling any behaviour, so callbacks that query the animator
// already see it. Each callback may itself call Play or SetController; changes_ then differs from
// mark and the rest of this call is dropped in favour of the newer change.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  int s = controller_ ? controller_->FindState(stateName) : -1;
  if (s < 0) {
    Log::Warning("Animator " + Quoted(DisplayName()) + ": state " + Quoted(stateName) + " does not exist", this);
    return;
  }
  int oldCurrent = current_;
  double oldTime = time_;
  int oldNext = next_;
  double oldNextTime = nextTime_;
  // A default state still waiting for its first step never had OnStateEnter, so it gets no
  // OnStateExit either.
  bool wasEntered = !enterPending_;
  const AnimatorState& state = StateAt(s);
  current_ = s;
  // The inverse of Normalized: 0.5 in a state of length 2 at speed 2 gives 0.5 s. A zero length or
  // speed would divide badly or mean nothing, so the time starts at 0.
  time_ = state.length > 0.0f && state.speed != 0.0f ? double(normalizedTime) * state.length / state.speed : 0.0;
  next_ = -1;
  enterPending_ = false;
  std::uint64_t mark = ++changes_;
  if (wasEntered) {
    Exit(oldCurrent, oldTime);
    if (changes_ != mark) return;
    // A blend's destination was entered when the blend began, so it has to be left as well.
    if (oldNext >= 0) Exit(oldNext, oldNextTime);
    if (changes_ != mark) return;
  }
  Enter(s);
}

std::string_view Animator::CurrentStateName() const {
  return current_ >= 0 ? std::string_view(StateAt(current_).name) : std::string_view();
}

float Animator::NormalizedTime() const { return current_ >= 0 ? static_cast<float>(Normalized(current_, time_)) : 0.0f; }

std::string_view Animator::NextStateName() const {
  return next_ >= 0 ? std::string_view(StateAt(next_).name) : std::string_view();
}

// A blend 0.1 s into 0.4 s gives 0.25.
float Animator::TransitionWeight() const {
  if (next_ < 0) return 0.0f;
  return blendDuration_ > 0.0 ? static_cast<float>(std::fmin(blendTime_ / blendDuration_, 1.0)) : 1.0f;
}

const AnimatorState& Animator::StateAt(int index) const {
  return controller_->States()[static_cast<std::size_t>(index)];
}

// 3 s in a state of length 2 at speed 1 gives 1.5, halfway through the second play. A state
// without length counts as played once, so an exit time up to 1 is met at once.
double Animator::Normalized(int state, double time) const {
  const AnimatorState& s = StateAt(state);
  return s.length > 0.0f ? time * s.speed / s.length : 1.0;
}

AnimatorStateInfo Animator::Info(int state, double time) const {
  AnimatorStateInfo info;
  if (!controller_ || state < 0) return info;
  const AnimatorState& s = StateAt(state);
  info.name = s.name;
  info.index = state;
  info.length = s.length;
  info.loop = s.loop;
  info.time = static_cast<float>(time);
  info.normalizedTime = static_cast<float>(Normalized(state, time));
  return info;
}

// Resting is tried after the step, since the first step is what enters the default state.
void Animator::OnUpdate() {
  Step(unscaledTime_ ? Time::RealDeltaTime() : Time::DeltaTime());
  RestIfStepless();
}

void Animator::Step(float seconds) {
  if (!controller_ || current_ < 0) return;
  double dt = static_cast<double>(seconds) * speed_;
  // Written as a negation so that NaN is caught along with negative values; state time never runs
  // backwards here.
  if (!(dt > 0.0)) dt = 0.0;
  // The flag is cleared before the callbacks, so a behaviour that calls Step does not enter the
  // state again. If a behaviour changes the state, this step ends without advancing the new one.
  if (enterPending_) {
    enterPending_ = false;
    std::uint64_t mark = changes_;
    Enter(current_);
    if (changes_ != mark) return;
  }
  if (next_ >= 0) {
    time_ += dt;
    nextTime_ += dt;
    blendTime_ += dt;
    // With a duration of 0.25 and steps of 0.1 the blend ends on the third step, and the
    // destination goes on from 0.3 s, overshoot included.
    if (blendTime_ >= blendDuration_) FinishTransition();
    return;
  }
  double previousTime = time_;
  time_ += dt;
  TryTransitions(previousTime);
}

// Leaves the loop as soon as one fires: a behaviour called from Fire may replace the controller
// and clear the very lists being walked.
void Animator::TryTransitions(double previousTime) {
  for (const Transition& t : anyState_) {
    if (CanFire(t, previousTime)) return Fire(t);
  }
  for (const Transition& t : fromState_[static_cast<std::size_t>(current_)]) {
    if (CanFire(t, previousTime)) return Fire(t);
  }
}

// Normalized times are worked out only for exit-time transitions: most idle animators have
// none, and the step then costs no state lookup.
bool Animator::CanFire(const Transition& t, double previousTime) const {
  const AnimatorTransition& d = *t.description;
  // Self-transitions are barred only for any-state transitions; otherwise one whose conditions
  // stay true would restart its own state again and again.
  if (d.fromAnyState && !d.canTransitionToSelf && t.to == current_) return false;
  for (std::size_t i = 0; i < d.conditions.size(); ++i) {
    if (!ConditionHolds(d.conditions[i], t.conditionParameters[i])) return false;
  }
  // With neither conditions nor exit time, a transition fires at the first check.
  if (!d.hasExitTime) return true;
  double now = Normalized(current_, time_);
  double exit = d.exitTime;
  // An exit time of 1 or more counts whole plays even in a looping state: 2.5 waits for two and a
  // half plays.
  if (!StateAt(current_).loop || exit >= 1.0) return now >= exit;
  // Looping: the exit fraction recurs in every play-through; a long step may jump over it.
  double previousNormalized = Normalized(current_, previousTime);
  // The first exit point after the previous time. With exit 0.75, a step from 0.7 to 1.1 gives
  // 0.75 and fires although the fraction is now only 0.1. From 0.8 to 0.9 it gives 1.75, but the
  // fraction 0.9 is past 0.75, so conditions that come true late in a play can still fire.
  double nextExit = exit + std::floor(previousNormalized - exit) + 1.0;
  return nextExit <= now || now - std::floor(now) >= exit;
}

bool Animator::ConditionHolds(const AnimatorCondition& c, int parameter) const {
  const Value& v = values_[static_cast<std::size_t>(parameter)];
  bool isFloat = controller_->Parameters()[static_cast<std::size_t>(parameter)].type == AnimatorParameterType::Float;
  // Integers are compared as float, which is exact up to 16777216 in size.
  float number = isFloat ? v.f : static_cast<float>(v.i);
  switch (c.mode) {
    case AnimatorConditionMode::IsTrue: return v.b;
    case AnimatorConditionMode::IsFalse: return !v.b;
    case AnimatorConditionMode::Equals: return number == c.threshold;
    case AnimatorConditionMode::NotEquals: return number != c.threshold;
    case AnimatorConditionMode::Greater: return number > c.threshold;
    case AnimatorConditionMode::Less: return number < c.threshold;
  }
  return false;
}

// Triggers are used up before any behaviour runs, so one set again inside a callback survives for
// a later transition. The argument t is not read after the first callback, because SetController
// may have destroyed it by then.
void Animator::Fire(const Transition& t) {
  for (int p : t.conditionParameters) {
    if (controller_->Parameters()[static_cast<std::size_t>(p)].type == AnimatorParameterType::Trigger) {
      values_[static_cast<std::size_t>(p)].b = false;
    }
  }
  std::uint64_t mark = ++changes_;
  float duration = t.description->duration;
  // During a blend the source stays current; its OnStateExit waits for FinishTransition.
  if (duration > 0.0f) {
    next_ = t.to;
    nextTime_ = 0.0;
    blendTime_ = 0.0;
    blendDuration_ = duration;
    Enter(next_);
    return;
  }
  int old = current_;
  double oldTime = time_;
  // Switched before Exit, so OnStateExit already finds the destination as the current state. The
  // old index and time are saved above for its info.
  current_ = t.to;
  time_ = 0.0;
  Exit(old, oldTime);
  if (changes_ == mark) Enter(current_);
}

// The destination was entered in Fire, so only the source gets a callback here. Taking over
// nextTime_ lets the destination play on instead of starting again.
void Animator::FinishTransition() {
  int old = current_;
  double oldTime = time_;
  current_ = next_;
  time_ = nextTime_;
  next_ = -1;
  ++changes_;
  Exit(old, oldTime);
}

void Animator::Enter(int state) {
  // Keep the controller (and its behaviours) alive even if a behaviour replaces it.
  std::shared_ptr<const AnimatorController> keep = controller_;
  std::uint64_t mark = changes_;
  // While blending into the state that is also current, the index matches next_ and the new run's
  // time is reported, not the old one's.
  AnimatorStateInfo info = Info(state, state == next_ ? nextTime_ : time_);
  for (const auto& behaviour : keep->States()[static_cast<std::size_t>(state)].behaviours) {
    if (behaviour) behaviour->OnStateEnter(*this, info);
    // This behaviour changed the state, so the remaining ones would hear of an entry that no
    // longer holds.
    if (changes_ != mark) return;
  }
}

// The time is passed in because callers have already overwritten time_. A negative state means
// there was nothing to leave, as when Play starts an animator that has no current state.
void Animator::Exit(int state, double time) {
  if (state < 0) return;
  std::shared_ptr<const AnimatorController> keep = controller_;
  std::uint64_t mark = changes_;
  AnimatorStateInfo info = Info(state, time);
  for (const auto& behaviour : keep->States()[static_cast<std::size_t>(state)].behaviours) {
    if (behaviour) behaviour->OnStateExit(*this, info);
    if (changes_ != mark) return;
  }
}

}  // namespace engine
