#pragma once
// The highlight overlay of the chef-upgrade tutorial: moves its highlight onto the slot of the
// cooking-time button or of the recipe upgrade button of the upgrade screen.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraView {

class ChefTutorialCanvas : public Platform::Component {
public:
  ChefTutorialCanvas() = default;
  ChefTutorialCanvas(Platform::RectTransform* upgradeCookTimeSlot, Platform::RectTransform* upgradeFoodSlot,
                     Platform::RectTransform* content)
      : _upgradeCookTimeSlot(upgradeCookTimeSlot), _upgradeFoodSlot(upgradeFoodSlot), _content(content) {}

  void BindCookTimeUpgrade();
  void BindFoodSlot();

  Platform::RectTransform* Content() const { return _content.Get(); }
  Platform::RectTransform* CookTimeSlot() const { return _upgradeCookTimeSlot.Get(); }
  Platform::RectTransform* FoodSlot() const { return _upgradeFoodSlot.Get(); }

private:
  void Bind(const Platform::Ref<Platform::RectTransform>& slot);

  Platform::Ref<Platform::RectTransform> _upgradeCookTimeSlot;
  Platform::Ref<Platform::RectTransform> _upgradeFoodSlot;
  Platform::Ref<Platform::RectTransform> _content;
};

}  // namespace VelmoraView
