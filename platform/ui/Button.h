#pragma once
// Button: raises onClick when a finger goes down on it and lifts again over it (a tap that slides off
// the button before lifting is no click, as players expect on a phone). Only the first finger counts.
//
// A button that is not interactable (itself, or through a CanvasGroup above it) takes no taps, and its
// target graphic (the Graphic on its own object when none is set) is tinted with disabledColor;
// while pressed it is tinted with pressedColor, otherwise normalColor. The button still catches the
// pointer hit through its graphic, so a tap on a greyed button does not reach the world. Such a tap
// (down and up over the greyed button) raises onRefusedClick instead, so the game can say why not.
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Graphic;

class Button : public Component {
public:
  ~Button() override;

  Sink<> onClick() { return _onClick; }
  Sink<> onRefusedClick() { return _onRefusedClick; }

  bool interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  // Interactable and allowed by every CanvasGroup above it.
  bool IsInteractable() const;

  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  Color normalColor() const { return _normalColor; }
  Color pressedColor() const { return _pressedColor; }
  void SetPressedColor(Color c) { _pressedColor = c; }
  Color disabledColor() const { return _disabledColor; }
  void SetDisabledColor(Color c) { _disabledColor = c; }

  bool isPressed() const { return _pressed; }

  // Used by the interface system.
  void SetPressed(bool pressed) { _pressed = pressed; }
  void ApplyTint();
  // Raises onClick when interactable (also what a click through the touch list does).
  void Press();
  // Raises onRefusedClick when active but not interactable (a tap on a greyed button).
  void Refuse();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Ref<Graphic> _targetGraphic;
  Color _normalColor{1.0f};
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool _interactable = true;
  bool _pressed = false;
  Event<> _onClick;
  Event<> _onRefusedClick;
};

}  // namespace Platform
