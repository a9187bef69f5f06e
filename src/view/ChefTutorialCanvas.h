#pragma once
// The highlight overlay of the chef-upgrade tutorial: moves its highlight onto the cooking-time
// button or the recipe upgrade button of the open upgrade screen. The slots are the very buttons
// the screen shows (taken from it when the overlay opens), so the highlight sits on its button at
// any screen shape and after a resize: it becomes the button's child and is laid out with it.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraView {

class ChefUpgradeCanvas;

class ChefTutorialCanvas : public Platform::Component {
public:
  // How far the highlight reaches past its button on every side, in reference units.
  static constexpr float Margin = 18.0f;

  ChefTutorialCanvas() = default;
  ChefTutorialCanvas(Platform::RectTransform* upgradeCookTimeSlot, Platform::RectTransform* upgradeFoodSlot,
                     Platform::RectTransform* content)
      : _upgradeCookTimeSlot(upgradeCookTimeSlot), _upgradeFoodSlot(upgradeFoodSlot), _content(content) {}

  // The slots become the buttons `screen` shows now: its cooking-time row's and its first recipe
  // row's (the upgrade button, or the unlock button while the recipe is not unlocked).
  void TakeSlots(const ChefUpgradeCanvas& screen);
  void BindCookTimeUpgrade();
  void BindFoodSlot();

  Platform::RectTransform* Content() const { return _content.Get(); }
  Platform::RectTransform* CookTimeSlot() const { return _upgradeCookTimeSlot.Get(); }
  Platform::RectTransform* FoodSlot() const { return _upgradeFoodSlot.Get(); }

protected:
  // The highlight lives on its button, outside the overlay: it goes with the overlay.
  void OnDestroy() override;

private:
  void Bind(const Platform::Ref<Platform::RectTransform>& slot);

  Platform::Ref<Platform::RectTransform> _upgradeCookTimeSlot;
  Platform::Ref<Platform::RectTransform> _upgradeFoodSlot;
  Platform::Ref<Platform::RectTransform> _content;
};

}  // namespace VelmoraView
