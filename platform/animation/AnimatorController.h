#pragma once
// AnimatorController: the shared description an Animator plays: parameters, states with clips, and
// transitions between states on parameter conditions and clip progress.
//
// Transitions are checked once per frame before the clip advances, first those from any state, then
// those of the current state, each list in the order given; the first whose conditions all hold (and
// whose exit time has been reached, when it has one) is taken, and the triggers it tested are consumed.
// A switch is immediate (no cross-fade).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorCondition.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"

namespace Platform {

class AnimatorController {
public:
  // Parameters and states are declared before the transitions that name them. Every method throws
  // InvalidOperationException on a name that is declared twice or not declared, on a condition that
  // does not fit its parameter's type, and on a transition that has neither conditions nor exit time.
  void AddParameter(std::string name, AnimatorParameterType type, float defaultFloat = 0.0f, bool defaultBool = false);
  // The first state added is the default state unless SetDefaultState says otherwise. Returns its index.
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1.0f);
  void SetDefaultState(std::string_view name);
  void AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                     bool hasExitTime = false, float exitTime = 1.0f);
  void AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                             bool canTransitionToSelf = false);

  int FindParameter(std::string_view name) const;  // -1 when absent
  int FindState(std::string_view name) const;      // -1 when absent
  int defaultState() const { return _defaultState; }

  const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
  const std::vector<AnimatorState>& states() const { return _states; }
  const std::vector<AnimatorTransition>& anyStateTransitions() const { return _anyState; }

private:
  int RequireState(std::string_view name) const;
  void CheckConditions(const std::vector<AnimatorCondition>& conditions) const;

  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorState> _states;
  std::vector<AnimatorTransition> _anyState;
  int _defaultState = -1;
};

}  // namespace Platform
