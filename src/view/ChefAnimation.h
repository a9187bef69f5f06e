#pragma once
// Drives a chef figure's animator: idle work motions picked at random every one to three seconds, and
// the cooking motion when a dish reaches the belt. Every trigger it sets is announced.
#include <string>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Ref.h"

#include "platform/animation/Animator.h"

namespace VelmoraView {

class ChefAnimation : public Platform::Component {
public:
  struct Params {
    static inline const std::string Cooked = "Cooked";
    static inline const std::string Cutting = "Cutting";
    static inline const std::string Sculpt = "Sculpt";
    static inline const std::string Mixing = "Mixing";
  };
  // The name of the animation event at the end of the cooking clip.
  static inline const std::string CookedEndEventName = "CookedAnimationEndEvent";
  static constexpr float MinIdleWait = 1.0f;
  static constexpr float MaxIdleWait = 3.0f;

  // Raised after every trigger set here, with its name.
  Platform::Sink<const std::string&> TriggerSet() { return _triggerSet; }

  void PlayCookAnimation();
  // Called by the animator at the end of the cooking clip: the idle motions start again.
  void CookedAnimationEndEvent();
  void SetTriggerWithEvent(const std::string& trigger);
  Platform::Coroutine PlayRandomAnimation(const std::string* const* triggers, int count);

  bool IsIdling() const { return _randomAnimations.IsRunning(); }

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void StartIdle();

  Platform::Ref<Platform::Animator> _animator;
  Platform::RoutineHandle _randomAnimations;
  Platform::Event<const std::string&> _triggerSet;
};

}  // namespace VelmoraView
