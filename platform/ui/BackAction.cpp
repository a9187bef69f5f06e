/*
 * Presses the button found in Awake on a back press, and keeps Input's count of back targets in
 * step with being enabled.
 */
#include "platform/ui/BackAction.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace Platform {

void BackAction::Awake() { _button = GetComponent<Button>(); }

// Also here, for objects released without a disable step (engine shutdown).
BackAction::~BackAction() { Count(false); }
void BackAction::OnEnable() { Count(true); }
void BackAction::OnDisable() { Count(false); }

void BackAction::Count(bool counted) {
  // Makes repeated calls harmless: a disable followed by destruction subtracts one, not two.
  if (counted == _counted) return;
  _counted = counted;
  Input::CountBackTarget(counted ? 1 : -1);
}

void BackAction::Update() {
  if (!Input::GetBackDown()) return;
  Button* button = _button.Get();
  if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return;
  // Taken only after the button has passed its checks, so an unusable one does not consume the
  // press.
  if (Input::TakeBack()) button->Press();
}

}  // namespace Platform
