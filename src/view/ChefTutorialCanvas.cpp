#include "view/ChefTutorialCanvas.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraView {

void ChefTutorialCanvas::Bind(const Platform::Ref<Platform::RectTransform>& slot) {
  if (!_content || !slot) throw Platform::NullReferenceException("The tutorial overlay has no highlight or slot");
  _content->transform().SetParent(&slot->transform(), true);
  _content->transform().SetLocalPosition(Platform::Vector3(0.0f));
  // Interface layout places elements by their anchored position: centre the highlight on the slot.
  _content->SetAnchors(Platform::Vector2(0.5f), Platform::Vector2(0.5f));
  _content->SetAnchoredPosition(Platform::Vector2(0.0f));
}

void ChefTutorialCanvas::BindCookTimeUpgrade() { Bind(_upgradeCookTimeSlot); }

void ChefTutorialCanvas::BindFoodSlot() { Bind(_upgradeFoodSlot); }

}  // namespace VelmoraView
