#pragma once
// A dimming veil over a button the player cannot use: every frame the image on this object is enabled
// exactly when the target button is not interactable.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VelmoraLevels {

class ButtonMask : public Platform::Component {
public:
  ButtonMask() = default;
  explicit ButtonMask(Platform::Button* targetButton) : _targetButton(targetButton) {}

protected:
  void Awake() override;
  void Update() override;

private:
  Platform::Ref<Platform::Button> _targetButton;
  Platform::Ref<Platform::Image> _image;
};

}  // namespace VelmoraLevels
