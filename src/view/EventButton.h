#pragma once
// A button that tells when its interactable state changes, so masks and hints can follow it.
// Set the state through this class (Interactable / SetInteractable); the base's setter stays silent.
#include "platform/core/Event.h"
#include "platform/ui/Button.h"

namespace VelmoraView {

class EventButton : public Platform::Button {
public:
  // Raised with the new state whenever SetInteractable changes it.
  Platform::Sink<bool> InteractableChanged() { return _interactableChanged; }

  bool Interactable() const { return interactable(); }
  // Nothing happens when the state already equals `value`.
  void SetInteractable(bool value);

private:
  Platform::Event<bool> _interactableChanged;
};

}  // namespace VelmoraView
