/*
 * Feeds the animator from the agent's velocity, polled in Update, and from the seat events, which
 * switch the sitting flag. Awake has to find the animator and the events interface before OnEnable
 * subscribes. The eating flag is set only through StartEat and EndEat.
 */
#include "view/GuestAnimation.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace VelmoraView {

GuestAnimation::GuestAnimation(Platform::NavMeshAgent* agent, Platform::Object* guestEventsReference)
    : _agent(agent), _guestEventsReference(guestEventsReference) {
  if (guestEventsReference && !dynamic_cast<IGuestEvents*>(guestEventsReference)) {
    Platform::Log::Error("_guestEventsReference not implement IGuestEvents interface");
    _guestEventsReference = nullptr;
  }
}

void GuestAnimation::Awake() {
  _animator = GetComponent<Platform::Animator>();
  _guestEvents = dynamic_cast<IGuestEvents*>(_guestEventsReference.Get());
}

void GuestAnimation::OnEnable() {
  // A computed speed is never negative, so -1 matches none and makes the next Update write the
  // parameter even for a figure at rest.
  _lastSpeed = -1.0f;  // an animator switched back on starts from its defaults
  if (IGuestEvents* events = _guestEvents.Get()) {
    _satDown = events->SatDown().Connect([this](Platform::Transform& root) { OnSatDown(root); });
    _getUp = events->GetUp().Connect([this] { OnGetUp(); });
  }
}

void GuestAnimation::OnDisable() {
  _satDown.Reset();
  _getUp.Reset();
}

void GuestAnimation::Update() {
  if (!_animator || !_agent) return;
  const float top = _agent->speed;
  // The speed is a share of the agent's top speed: moving at 1.5 with a top speed of 3 gives 0.5.
  // A top speed of zero yields 0 instead of a division by zero.
  const float speed = top > 0.0f ? glm::length(_agent->velocity()) / top : 0.0f;
  // Setting the value it already has changes nothing; a figure at rest costs no parameter lookup.
  if (speed == _lastSpeed) return;
  _lastSpeed = speed;
  _animator->SetFloat(Params::Speed, speed);
}

void GuestAnimation::StartEat() {
  if (_animator) _animator->SetBool(Params::Eat, true);
}

void GuestAnimation::EndEat() {
  if (_animator) _animator->SetBool(Params::Eat, false);
}

void GuestAnimation::OnSatDown(Platform::Transform& root) {
  if (_animator) _animator->SetBool(Params::Sitting, true);
  if (!_agent) return;
  // The agent's transform is moved, which need not be this component's own. Both tweens last half
  // a second, so the figure reaches the seat and its heading together.
  Platform::Transform& figure = _agent->transform();
  Platform::Tween::Move(figure, root.position(), 0.5f);
  Platform::Tween::Rotate(figure, root.eulerAngles(), 0.5f);
}

void GuestAnimation::OnGetUp() {
  if (_animator) _animator->SetBool(Params::Sitting, false);
}

}  // namespace VelmoraView
