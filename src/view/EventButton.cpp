/*
 * Updates the base button before raising the event, so listeners read the new state.
 */
#include "view/EventButton.h"

namespace VelmoraView {

void EventButton::SetInteractable(bool value) {
  if (interactable() == value) return;
  Platform::Button::SetInteractable(value);
  _interactableChanged.Invoke(value);
}

}  // namespace VelmoraView
