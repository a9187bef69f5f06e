/*
 * Finds the image on its own object, then keeps its enabled state opposite to the button's for as
 * long as the mask is enabled.
 */
#include "view/EventButtonMask.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraView {

void EventButtonMask::Awake() {
  _mask = GetComponent<Platform::Image>();
  if (!_mask) throw Platform::NullReferenceException("EventButtonMask needs an Image on its own object");
}

void EventButtonMask::OnEnable() {
  if (!_button) throw Platform::NullReferenceException("EventButtonMask has no button to follow");
  // The event reports only changes, so the state the button already has must be applied by hand.
  OnInteractableChanged(_button->Interactable());
  _changed = _button->InteractableChanged().Connect([this](bool interactable) { OnInteractableChanged(interactable); });
}

void EventButtonMask::OnDisable() { _changed.Reset(); }

void EventButtonMask::OnInteractableChanged(bool interactable) {
  if (_mask) _mask->SetEnabled(!interactable);
}

}  // namespace VelmoraView
