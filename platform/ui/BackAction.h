#pragma once
// BackAction: the back action (Escape, a phone's back key, a mouse's back button) presses this
// object's button, as a tap on it would: put on a dialog's close button, the back action closes the
// dialog. One press reaches one button; a button that is hidden or not interactable leaves it alone.
// While enabled it counts as something the back action closes (Input::backTargets).
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Button;

class BackAction : public Component {
public:
  ~BackAction() override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void Count(bool counted);

  Ref<Button> _button;
  bool _counted = false;
};

}  // namespace Platform
