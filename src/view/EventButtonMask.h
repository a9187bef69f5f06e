#pragma once
// An overlay image over a button, shown exactly while the button is not interactable. The image is the
// one on the mask's own object.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "view/EventButton.h"

namespace VelmoraView {

class EventButtonMask : public Platform::Component {
public:
  EventButtonMask() = default;
  explicit EventButtonMask(EventButton* button) : _button(button) {}

  bool MaskShown() const { return _mask && _mask->enabled(); }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnInteractableChanged(bool interactable);

  Platform::Ref<EventButton> _button;
  Platform::Ref<Platform::Image> _mask;
  Platform::Connection _changed;
};

}  // namespace VelmoraView
