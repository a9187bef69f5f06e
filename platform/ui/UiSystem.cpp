/*
 * Turns the first touch into button presses, clicks and text field focus, and at the end of the
 * frame tints the buttons and has the draw list rebuilt. Between frames a touch is remembered as a
 * pressed or refusing button plus a finger id, and Release is where all three are reset. Each
 * lookup under the pointer runs a fresh layout pass through UiLayout::Hit.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRegistry.h"

namespace Platform {

UiSystem::UiSystem() { _hits.reserve(32); }

std::unique_ptr<System> CreateUiSystem() { return std::make_unique<UiSystem>(); }

void UiSystem::OnFrame(FramePhase phase) {
  if (phase == FramePhase::Input) {
    // What was typed before the frame's tap belongs to the field that had the focus then.
    if (InputField* field = InputField::Focused()) field->Type(Input::TakeTypingBeforeTouch());
    HandleTouches();
    if (InputField* field = InputField::Focused()) field->Type(Input::TakeTypingAfterTouch());
  } else if (phase == FramePhase::FrameEnd) {
    // Tints come first because the layout pass copies each graphic's tint into its draw item.
    for (Button* button : UiRegistry::buttons()) button->ApplyTint();
    if (UiLayout::frameLayout()) UiLayout::BuildDrawList();
  }
}

void UiSystem::OnSceneUnloaded() {
  Release();
  InputField::UnfocusAll();
  UiLayout::ClearDrawList();
}

void UiSystem::OnShutdown() {
  Release();
  InputField::UnfocusAll();
  UiLayout::ClearDrawList();
}

Button* UiSystem::ButtonUnder(Vector2 pointer) {
  UiLayout::Hit(pointer, _hits);
  if (_hits.empty()) return nullptr;
  // The front element takes the tap; the button is the nearest one on it or above it.
  Button* button = _hits.front().gameObject->GetComponentInParent<Button>();
  // Only the front hit counts: a plain image over a button blocks it, and a disabled button does
  // not pass the tap on to its parents.
  return (button && button->isActiveAndEnabled()) ? button : nullptr;
}

void UiSystem::FocusFieldUnder(Vector2 pointer) {
  UiLayout::Hit(pointer, _hits);
  InputField* field = _hits.empty() ? nullptr : _hits.front().gameObject->GetComponentInParent<InputField>();
  if (field && field->isActiveAndEnabled()) {
    field->Focus();
  } else {
    InputField::UnfocusAll();
  }
}

void UiSystem::Release() {
  if (Button* button = _pressed.Get()) button->SetPressed(false);
  _pressed = nullptr;
  _refusing = nullptr;
  _pressedFinger = -1;
}

void UiSystem::HandleTouches() {
  if (Input::touchCount() == 0) {
    Release();
    return;
  }
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    Release();
    FocusFieldUnder(touch.position);
    Button* button = ButtonUnder(touch.position);
    if (button && button->IsInteractable()) {
      _pressed = button;
      _pressedFinger = touch.fingerId;
      button->SetPressed(true);
    } else if (button) {
      _refusing = button;
      _pressedFinger = touch.fingerId;
    }
    return;
  }
  // Another finger now heads the list, or the touch began on no button and the id is still -1;
  // either way nothing may click.
  if (touch.fingerId != _pressedFinger) {
    Release();
    return;
  }
  // Sliding off the button keeps it pressed; only the position at the lift decides.
  if (touch.phase != TouchPhase::Ended) return;
  Button* pressed = _pressed.Get();
  Button* refusing = _refusing.Get();
  Button* under = ButtonUnder(touch.position);
  const bool sameButton = pressed && !pressed->IsDestroyed() && under == pressed;
  const bool sameRefusing = refusing && !refusing->IsDestroyed() && under == refusing;
  // Release empties both references, so the comparisons are made before it, and the button is no
  // longer marked pressed when Press runs.
  Release();
  if (sameButton) pressed->Press();
  if (sameRefusing) refusing->Refuse();
}

}  // namespace Platform
