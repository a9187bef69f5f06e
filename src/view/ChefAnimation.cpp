/*
 * Alternates a looping idle coroutine with the cooking motion: Start launches the loop,
 * PlayCookAnimation stops it, and the clip's end event launches it again. Both set their triggers
 * through SetTriggerWithEvent, so listeners hear of idle and cooking alike.
 */
#include "view/ChefAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"

namespace VelmoraView {

namespace {
const std::string* const IdleTriggers[] = {&ChefAnimation::Params::Cutting, &ChefAnimation::Params::Mixing,
                                           &ChefAnimation::Params::Sculpt};
}  // namespace

void ChefAnimation::Awake() {
  _animator = GetComponent<Platform::Animator>();
  if (_animator) _animator->AddEventReceiver(*this, CookedEndEventName, [this]() { CookedAnimationEndEvent(); });
}

void ChefAnimation::OnDestroy() {
  if (_animator) _animator->RemoveEventReceivers(*this);
}

void ChefAnimation::Start() { StartIdle(); }

// The 3 is the length of IdleTriggers; the bare pointer carries no size, so the two must change
// together.
void ChefAnimation::StartIdle() { _randomAnimations = StartCoroutine(PlayRandomAnimation(IdleTriggers, 3)); }

void ChefAnimation::PlayCookAnimation() {
  // Stopped first, so that no idle trigger follows the cooking one before the clip has ended.
  StopCoroutine(_randomAnimations);
  SetTriggerWithEvent(Params::Cooked);
}

void ChefAnimation::CookedAnimationEndEvent() { StartIdle(); }

void ChefAnimation::SetTriggerWithEvent(const std::string& trigger) {
  if (_animator) _animator->SetTrigger(trigger);
  _triggerSet.Invoke(trigger);
}

// Sets a trigger at once and waits afterwards; the loop has no exit of its own.
Platform::Coroutine ChefAnimation::PlayRandomAnimation(const std::string* const* triggers, int count) {
  while (true) {
    const int index = Platform::Random::Range(0, count);
    SetTriggerWithEvent(*triggers[index]);
    co_await Platform::WaitForSeconds{Platform::Random::Range(MinIdleWait, MaxIdleWait)};
  }
}

}  // namespace VelmoraView
