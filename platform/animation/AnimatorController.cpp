/*
 * Builds the tables of parameters, states and transitions that an animator reads, rejecting bad
 * descriptions while they are being built. Lookups are linear and by exact name, and the adding
 * methods run them before storing anything, so a call that throws leaves the tables as they were.
 * Transitions keep their destination as an index, which stays valid because states are only ever
 * appended.
 */
#include "platform/animation/AnimatorController.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

}  // namespace

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultFloat, bool defaultBool) {
  if (FindParameter(name) >= 0) throw InvalidOperationException("Animator parameter " + Quoted(name) + " is declared twice");
  _parameters.push_back(AnimatorParameter{std::move(name), type, defaultFloat, defaultBool});
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  if (FindState(name) >= 0) throw InvalidOperationException("Animator state " + Quoted(name) + " is declared twice");
  _states.push_back(AnimatorState{std::move(name), std::move(clip), speed, {}});
  const int index = static_cast<int>(_states.size()) - 1;
  // _defaultState is -1 only until the first state arrives, so later additions leave it alone, as
  // they do a choice made through SetDefaultState.
  if (_defaultState < 0) _defaultState = index;
  return index;
}

void AnimatorController::SetDefaultState(std::string_view name) { _defaultState = RequireState(name); }

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i)
    if (_states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::RequireState(std::string_view name) const {
  const int index = FindState(name);
  if (index < 0) throw InvalidOperationException("Animator state " + Quoted(name) + " is not declared");
  return index;
}

// An empty list passes, so each caller decides for itself whether having no conditions is allowed.
void AnimatorController::CheckConditions(const std::vector<AnimatorCondition>& conditions) const {
  for (const AnimatorCondition& condition : conditions) {
    const int index = FindParameter(condition.parameter);
    if (index < 0) throw InvalidOperationException("Animator parameter " + Quoted(condition.parameter) + " is not declared");
    const AnimatorParameterType type = _parameters[static_cast<std::size_t>(index)].type;
    const bool numeric = condition.mode == AnimatorConditionMode::Greater || condition.mode == AnimatorConditionMode::Less;
    // Greater and Less need a Float; If takes a Bool or a Trigger, and IfNot a Bool alone. For
    // IfNot on a Trigger, numeric is false, the type is not Bool and the mode is not If, so fits
    // is false and the call throws.
    const bool fits = numeric ? type == AnimatorParameterType::Float
                              : (type == AnimatorParameterType::Bool ||
                                 (type == AnimatorParameterType::Trigger && condition.mode == AnimatorConditionMode::If));
    if (!fits) throw InvalidOperationException("Animator condition does not fit parameter " + Quoted(condition.parameter));
  }
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                                       bool hasExitTime, float exitTime) {
  const int source = RequireState(from);
  const int destination = RequireState(to);
  CheckConditions(conditions);
  // With no conditions, an exit time of 1 still gives a transition that waits for the clip's end;
  // without either there would be nothing to wait for.
  if (conditions.empty() && !hasExitTime)
    throw InvalidOperationException("Animator transition from " + Quoted(from) + " needs a condition or an exit time");
  AnimatorTransition transition;
  transition.destination = destination;
  transition.conditions = std::move(conditions);
  transition.hasExitTime = hasExitTime;
  transition.exitTime = exitTime;
  _states[static_cast<std::size_t>(source)].transitions.push_back(std::move(transition));
}

void AnimatorController::AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                                               bool canTransitionToSelf) {
  const int destination = RequireState(to);
  CheckConditions(conditions);
  // hasExitTime stays false for these transitions, so clip progress cannot gate them and at least
  // one condition is required.
  if (conditions.empty()) throw InvalidOperationException("Animator transition from any state needs a condition");
  AnimatorTransition transition;
  transition.destination = destination;
  transition.conditions = std::move(conditions);
  transition.canTransitionToSelf = canTransitionToSelf;
  _anyState.push_back(std::move(transition));
}

}  // namespace Platform
