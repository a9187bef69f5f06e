/*
 * Steps a state machine over a shared, read-only controller while keeping the parameter values,
 * current state and time per object. Advance drives it: TryTransition picks a state, the time
 * moves on, RaiseEvents fires what lies in the stretch just covered, and ApplyPose places the
 * object at the new time. Callbacks run in the middle of that step and may call back into Play or
 * SetController, so every entry raises _stateSerial and the steps compare it to notice a switch.
 * Enabling and disabling put the animator on and off the registry that calls Advance.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/AnimatorRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

// CurrentStateName returns a reference, so its answer for no state must be an object that outlives
// the call.
const std::string kNoState;

// At most this many loops of a clip raise their events in one step (a huge step is not a reason to
// call back thousands of times).
constexpr int kMaxLoopsPerStep = 64;

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {
  ResetToDefaults();
}

Animator::~Animator() { AnimatorRegistry::Instance().Remove(*this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Only the first controller replaced in a step is kept: that is the one whose clip and events
  // are still being read further up the call stack. A second replacement in the same step must not
  // push it out.
  if (_stepping && !_replacedDuringStep) _replacedDuringStep = _controller;
  _controller = std::move(controller);
  ResetToDefaults();
}

// Rebuilds _values in the order of the controller's parameters, so an index from FindParameter
// fits both lists. Without a controller the values are empty and the state is -1, which Advance
// takes as nothing to play. Event receivers are left as they are.
void Animator::ResetToDefaults() {
  _values.clear();
  _state = -1;
  _time = 0.0f;
  _freshState = true;
  ++_stateSerial;
  if (!_controller) return;
  for (const AnimatorParameter& parameter : _controller->parameters())
    _values.push_back(Value{parameter.defaultFloat, parameter.type == AnimatorParameterType::Bool && parameter.defaultBool});
  if (_controller->defaultState() >= 0) Enter(_controller->defaultState(), 0.0f);
}


void Animator::OnEnable() {
  // The first enable keeps parameters and a state set before it; only an enable that follows a
  // disable starts over.
  if (_wasDisabled) ResetToDefaults();
  AnimatorRegistry::Instance().Add(*this);
}

void Animator::OnDisable() {
  _wasDisabled = true;
  AnimatorRegistry::Instance().Remove(*this);
}

// The index is valid for _values too. A name declared with another type gets the same warning as a
// missing one, and callers then change nothing or return false or zero.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* action) const {
  const int index = _controller ? _controller->FindParameter(name) : -1;
  if (index >= 0 && _controller->parameters()[static_cast<std::size_t>(index)].type == type) return index;
  std::string message = "Animator on '" + gameObject().Name() + "': " + action + " " + TypeName(type) + " parameter '" +
                        std::string(name) + "' does not exist";
  Log::Warning(message);
  return -1;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = Parameter(name, AnimatorParameterType::Trigger, "set");
  if (index >= 0) _values[static_cast<std::size_t>(index)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index = Parameter(name, AnimatorParameterType::Trigger, "reset");
  if (index >= 0) _values[static_cast<std::size_t>(index)].flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int index = Parameter(name, AnimatorParameterType::Trigger, "read");
  return index >= 0 && _values[static_cast<std::size_t>(index)].flag;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int index = Parameter(name, AnimatorParameterType::Bool, "set");
  if (index >= 0) _values[static_cast<std::size_t>(index)].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = Parameter(name, AnimatorParameterType::Bool, "read");
  return index >= 0 && _values[static_cast<std::size_t>(index)].flag;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = Parameter(name, AnimatorParameterType::Float, "set");
  if (index >= 0) _values[static_cast<std::size_t>(index)].number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = Parameter(name, AnimatorParameterType::Float, "read");
  return index >= 0 ? _values[static_cast<std::size_t>(index)].number : 0.0f;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int index = _controller ? _controller->FindState(stateName) : -1;
  if (index < 0) {
    Log::Warning("Animator on '" + gameObject().Name() + "': state '" + std::string(stateName) + "' does not exist");
    return;
  }
  const AnimatorState& state = _controller->states()[static_cast<std::size_t>(index)];
  const float length = state.clip ? state.clip->length : 0.0f;
  // A negative share counts as 0, and a state without a clip starts at 0. A share of 0.25 in a 2
  // second clip starts at 0.5 seconds.
  Enter(index, std::max(0.0f, normalizedTime) * length);
  // Played from a point inside the clip: what lies before it has been skipped.
  if (normalizedTime > 0.0f) _freshState = false;
}

const std::string& Animator::CurrentStateName() const {
  if (!_controller || _state < 0) return kNoState;
  return _controller->states()[static_cast<std::size_t>(_state)].name;
}

bool Animator::IsInState(std::string_view stateName) const { return _state >= 0 && CurrentStateName() == stateName; }

const AnimationClip* Animator::Clip() const {
  if (!_controller || _state < 0) return nullptr;
  return _controller->states()[static_cast<std::size_t>(_state)].clip.get();
}

// Not wrapped or capped: 5 seconds into a 2 second clip gives 2.5. A state without a clip stays at
// 0, so a positive exit time is not reached there, while a clip of length 0 reports 1 and meets
// the default exit time at once.
float Animator::normalizedTime() const {
  const AnimationClip* clip = Clip();
  if (!clip) return 0.0f;
  if (!(clip->length > 0.0f)) return 1.0f;
  return _time / clip->length;
}

void Animator::AddEventReceiver(Component& owner, std::string functionName, std::function<void()> receiver) {
  _receivers.push_back(Receiver{Ref<Component>(&owner), std::move(functionName), std::move(receiver)});
}

void Animator::RemoveEventReceivers(const Component& owner) {
  // Entries whose owner is gone are dropped as well, whichever owner is named.
  std::erase_if(_receivers, [&owner](const Receiver& r) { return !r.owner || r.owner.Get() == &owner; });
}

void Animator::Enter(int state, float time) {
  _state = state;
  _time = time;
  _freshState = true;
  ++_stateSerial;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const int index = _controller->FindParameter(condition.parameter);
  if (index < 0) return false;
  const Value& value = _values[static_cast<std::size_t>(index)];
  switch (condition.mode) {
    case AnimatorConditionMode::If: return value.flag;
    case AnimatorConditionMode::IfNot: return !value.flag;
    case AnimatorConditionMode::Greater: return value.number > condition.threshold;
    case AnimatorConditionMode::Less: return value.number < condition.threshold;
  }
  return false;
}

// With no conditions the exit time alone decides.
bool Animator::Eligible(const AnimatorTransition& transition) const {
  if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.conditions)
    if (!Holds(condition)) return false;
  return true;
}

void Animator::Take(const AnimatorTransition& transition) {
  // Triggers are used up by the transition that tested them.
  for (const AnimatorCondition& condition : transition.conditions) {
    // The index needs no check because Take follows Eligible, and Holds fails for a parameter that
    // is not found.
    const int index = _controller->FindParameter(condition.parameter);
    if (_controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger)
      _values[static_cast<std::size_t>(index)].flag = false;
  }
  Enter(transition.destination, 0.0f);
}

bool Animator::TryTransition() {
  for (const AnimatorTransition& transition : _controller->anyStateTransitions()) {
    // Without this, a condition that stays true, such as a set bool, would re-enter the state
    // every frame and hold its clip near the start.
    if (transition.destination == _state && !transition.canTransitionToSelf) continue;
    if (Eligible(transition)) {
      Take(transition);
      return true;
    }
  }
  for (const AnimatorTransition& transition : _controller->states()[static_cast<std::size_t>(_state)].transitions) {
    if (Eligible(transition)) {
      Take(transition);
      return true;
    }
  }
  return false;
}

void Animator::Raise(const AnimationEvent& event) {
  // The callback may replace the controller that owns this event; _replacedDuringStep keeps the
  // event readable for the lines below. The receivers still run after a callback that switched
  // state.
  if (event.callback) event.callback(gameObject());
  if (event.functionName.empty()) return;
  // Receivers added by a receiver wait for the next event.
  const std::size_t count = _receivers.size();
  // The second bound matters when a receiver removes others and the list becomes shorter than the
  // count taken before.
  for (std::size_t i = 0; i < count && i < _receivers.size(); ++i) {
    if (_receivers[i].functionName != event.functionName) continue;
    if (!_receivers[i].owner.IsLive() || !_receivers[i].call) continue;
    // Copy: the receiver may add or remove receivers while it runs.
    std::function<void()> call = _receivers[i].call;
    call();
  }
}

void Animator::RaiseEvents(float from, float to) {
  const AnimationClip* clip = Clip();
  if (!clip || clip->events.empty()) return;
  // The serial also catches a re-entry of the same state, where the clip pointer would be
  // unchanged.
  const std::uint64_t serial = _stateSerial;
  const bool includeStart = _freshState;
  const float length = clip->length;
  // Each event happens at its time in every loop of a looping clip, once in a clip that does not loop.
  const bool loops = clip->loop && length > 0.0f;
  // Times keep counting across loops. With a looping 2 second clip, a step from 1.9 to 2.6 covers
  // loops 0 and 1; an event at 0.5 is tried at 0.5, which is already past, and at 2.5, which is
  // raised.
  const int firstLoop = loops ? static_cast<int>(std::floor(std::max(0.0f, from) / length)) : 0;
  int lastLoop = loops ? static_cast<int>(std::floor(to / length)) : 0;
  lastLoop = std::min(lastLoop, firstLoop + kMaxLoopsPerStep);
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    const float base = static_cast<float>(loop) * length;
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
      // An event timed past the clip's end happens at the end: 3 in a 2 second clip becomes 2.
      const float at = base + std::clamp(clip->events[i].time, 0.0f, length);
      // The range leaves out from and includes to, so an event on the border of two steps is
      // raised once. That would lose an event at time 0, hence the extra case for a state just
      // entered, which holds even when the step is zero.
      const bool passed = at <= to && (at > from || (includeStart && at == 0.0f && from <= 0.0f));
      if (!passed) continue;
      Raise(clip->events[i]);
      // An event that switched the state (or the controller) ends this state's events.
      if (_stateSerial != serial || Clip() != clip) return;
    }
  }
}

void Animator::ApplyPose() {
  const AnimationClip* clip = Clip();
  if (!clip || !clip->pose) return;
  float at = _time;
  if (!(clip->length > 0.0f)) {
    at = 0.0f;
  } else if (clip->loop) {
    // An exact multiple of the length wraps to the first pose: in a 2 second clip, 5 gives 1 and 4
    // gives 0.
    at = std::fmod(_time, clip->length);
  } else {
    at = std::min(_time, clip->length);
  }
  clip->pose(gameObject(), at);
}

void Animator::Advance(float deltaTime) {
  if (!_controller || _state < 0) return;
  // An event may replace the controller: the one being played stays alive until the step ends.
  struct Step {
    Animator& animator;
    explicit Step(Animator& a) : animator(a) { animator._stepping = true; }
    // Runs on every way out, also when a callback throws, so _stepping does not stay set and the
    // replaced controller is let go.
    ~Step() {
      animator._stepping = false;
      animator._replacedDuringStep.reset();
    }
  } stepping(*this);
  TryTransition();
  const AnimatorState& state = _controller->states()[static_cast<std::size_t>(_state)];
  const float from = _time;
  // Negative time or speed counts as 0, so playback never runs backwards, which RaiseEvents relies
  // on.
  const float step = std::max(0.0f, deltaTime) * std::max(0.0f, state.speed * _speed);
  _time += step;
  const std::uint64_t serial = _stateSerial;
  RaiseEvents(from, _time);
  // If an event entered a state, the flag now belongs to that new state, whose events at time 0
  // are still due in the next step.
  if (_stateSerial == serial) _freshState = false;
  // An event may have set a controller without states, or none. Otherwise the pose is that of the
  // state current now, which an event may just have entered.
  if (_state >= 0) ApplyPose();
}

}  // namespace Platform
