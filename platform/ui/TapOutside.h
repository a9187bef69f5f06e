#pragma once
// TapOutside: put on a dialog's veil (the image over the whole screen behind the dialog's panel),
// it makes a tap on the veil, that is anywhere outside the panel, press the dialog's close button,
// as players expect of a dialog on a phone. The veil becomes a button that never changes its tint;
// a close button that is hidden or not interactable is left alone, so a dialog that must stay open
// stays open.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Button;

class TapOutside : public Component {
public:
  TapOutside() = default;
  explicit TapOutside(Button* closeButton) : _close(closeButton) {}

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  Ref<Button> _close;
  Ref<Button> _veil;
  Connection _click;
};

}  // namespace Platform
