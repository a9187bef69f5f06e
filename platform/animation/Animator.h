#pragma once
// Animator: plays an AnimatorController on its object. Parameters are set by name; the animator's
// step (FramePhase::AfterLateUpdate, on game time) takes at most one transition per frame, advances
// the current clip, raises the clip's events it passes and applies the clip's pose.
//
// A trigger stays set until a transition that tests it is taken, or until ResetTrigger. Setting a
// parameter the controller does not declare (or of another type) logs a warning and changes nothing.
// When the animator is switched off and on again it starts over from the default state with the
// parameters' defaults, as a freshly created one does.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LiveList.h"
#include "platform/core/Pool.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Animator : public Component {
public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Replaces the controller; the parameters take their defaults and the default state starts.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return _controller.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Jumps to a state at once, at a share of its clip (events before that point are not raised).
  void Play(std::string_view stateName, float normalizedTime = 0.0f);

  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view stateName) const;
  // Seconds into the current state, and that as a share of its clip's length (counting loops).
  float stateTime() const { return _time; }
  float normalizedTime() const;

  float speed() const { return _speed; }

  // Receivers of clip events by function name, in the order added. A receiver whose owner has been
  // destroyed is skipped (and dropped).
  void AddEventReceiver(Component& owner, std::string functionName, std::function<void()> receiver);
  void RemoveEventReceivers(const Component& owner);

  // One step of the animator; the animation system calls it every frame for active animators.
  void Advance(float deltaTime);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  struct Value {
    float number = 0.0f;
    bool flag = false;
  };
  struct Receiver {
    Ref<Component> owner;
    std::string functionName;
    std::function<void()> call;
  };

  void ResetToDefaults();
  void Enter(int state, float time);
  // Index of a parameter of that type, or -1 after logging a warning.
  int Parameter(std::string_view name, AnimatorParameterType type, const char* action) const;
  bool Holds(const AnimatorCondition& condition) const;
  bool Eligible(const AnimatorTransition& transition) const;
  void Take(const AnimatorTransition& transition);
  bool TryTransition();
  void RaiseEvents(float from, float to);
  void Raise(const AnimationEvent& event);
  void ApplyPose();
  const AnimationClip* Clip() const;

  std::shared_ptr<const AnimatorController> _controller;
  // A controller replaced by an event while a step plays it, kept alive until the step ends. Holding
  // it only then spares every step a count on a controller every world's animators share.
  std::shared_ptr<const AnimatorController> _replacedDuringStep;
  bool _stepping = false;
  // From the pools (platform/core/Pool.h): every guest and coin label brings an animator.
  std::vector<Value, Detail::PoolAllocator<Value>> _values;
  std::vector<Receiver, Detail::PoolAllocator<Receiver>> _receivers;
  int _state = -1;
  float _time = 0.0f;
  bool _freshState = true;       // events at the very start of the state are still due
  std::uint64_t _stateSerial = 0;  // changes whenever the state is entered, also from an event
  float _speed = 1.0f;
  bool _wasDisabled = false;
  int _slot = -1;  // place in the list the animation system walks
  friend class LiveList<Animator>;
};

}  // namespace Platform
