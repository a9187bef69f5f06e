#pragma once
// UiSystem: the interface's part of the frame.
//   Input phase: the first finger of the touch list presses the button under it when it begins and
//     clicks it when it lifts over the same button (TouchPhase Began, then Ended). A finger that begins
//     gives the focus to the text field under it, or takes it from the focused one. The focused field
//     takes the frame's typing (InputField): what came before the tap goes to the field focused
//     before it, the rest to the one focused after it.
//   FrameEnd phase (after destruction, before drawing): buttons tint their graphics, then the layout
//     pass builds the draw list (UiLayout::drawList()) for the renderer.
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/System.h"
#include "platform/ui/UIHit.h"

namespace Platform {

class Button;

class UiSystem final : public System {
public:
  UiSystem();
  void OnFrame(FramePhase phase) override;
  void OnSceneUnloaded() override;
  void OnShutdown() override;

  // The button a finger is holding down, if any.
  Button* pressedButton() const { return _pressed.Get(); }

private:
  void HandleTouches();
  Button* ButtonUnder(Vector2 pointer);
  void FocusFieldUnder(Vector2 pointer);
  void Release();

  std::vector<UIHit> _hits;
  Ref<Button> _pressed;
  Ref<Button> _refusing;  // a greyed button the finger went down on
  int _pressedFinger = -1;
};

std::unique_ptr<System> CreateUiSystem();

}  // namespace Platform
