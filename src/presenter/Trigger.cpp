/*
 * Passes the engine's trigger callbacks on to listeners as events and switches the collider behind
 * them on and off.
 */
#include "presenter/Trigger.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraPresenter {

void Trigger::Awake() {
  _collider = GetComponent<Platform::Collider>();
  if (!_collider) throw Platform::NullReferenceException("Trigger on '" + gameObject().Name() + "' needs a collider");
  _collider->isTrigger = true;
}

void Trigger::Enable() { _collider->SetEnabled(true); }

void Trigger::Disable() { _collider->SetEnabled(false); }

// False until Awake has found the collider; Enable and Disable have no such check and need Awake
// to have run.
bool Trigger::IsEnabled() const { return _collider && _collider->enabled(); }

void Trigger::OnTriggerEnter(Platform::Collider& other) { _enter.Invoke(other); }

void Trigger::OnTriggerStay(Platform::Collider& other) { _stay.Invoke(other); }

void Trigger::OnTriggerExit(Platform::Collider& other) { _exit.Invoke(other); }

}  // namespace VelmoraPresenter
