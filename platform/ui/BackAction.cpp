/*
 * Asks each frame whether back went down, and claims that press only after the button has passed
 * its checks.
 */
#include "platform/ui/BackAction.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace Platform {

void BackAction::Awake() { _button = GetComponent<Button>(); }

void BackAction::Update() {
  if (!Input::GetBackDown()) return;
  Button* button = _button.Get();
  if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return;
  if (Input::TakeBack()) button->Press();
}

}  // namespace Platform
