#pragma once
// A burst inside the interface on every click of a button: each click creates a new copy of the
// effect template under the container (the copy plays when it is created).
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace VelmoraView {

class UIButtonEffect : public Platform::Component {
public:
  UIButtonEffect() = default;
  UIButtonEffect(Platform::Button* button, Platform::PrefabPtr effectTemplate, Platform::Transform* container)
      : _button(button), _effectTemplate(std::move(effectTemplate)), _container(container) {}

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnClick();

  Platform::Ref<Platform::Button> _button;
  Platform::PrefabPtr _effectTemplate;
  Platform::Ref<Platform::Transform> _container;
  Platform::Connection _click;
};

}  // namespace VelmoraView
