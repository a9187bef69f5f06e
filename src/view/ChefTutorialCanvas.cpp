/*
 * Moves a single highlight between buttons of the upgrade screen by making it the child of one.
 * The slots come from the constructor or TakeSlots and must be set before a Bind call.
 */
#include "view/ChefTutorialCanvas.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "view/ChefUpgradeCanvas.h"

namespace VelmoraView {

// A missing row or one with no active button leaves its slot null, which throws only when that
// slot is bound. The slots do not follow later changes of the screen.
void ChefTutorialCanvas::TakeSlots(const ChefUpgradeCanvas& screen) {
  const IUpgradeItemView* cookTime = screen.CookTimeRow();
  const IUpgradeItemView* food = screen.FirstRecipeRow();
  _upgradeCookTimeSlot = cookTime ? ChefUpgradeCanvas::ShownButton(*cookTime) : nullptr;
  _upgradeFoodSlot = food ? ChefUpgradeCanvas::ShownButton(*food) : nullptr;
}

void ChefTutorialCanvas::Bind(const Platform::Ref<Platform::RectTransform>& slot) {
  if (!_content || !slot) throw Platform::NullReferenceException("The tutorial overlay has no highlight or slot");
  _content->transform().SetParent(&slot->transform(), true);
  _content->transform().SetLocalPosition(Platform::Vector3(0.0f));
  // Interface layout places elements by their anchors: the highlight spans its button and a margin.
  _content->SetAnchors(Platform::Vector2(0.0f), Platform::Vector2(1.0f));
  _content->SetPivot(Platform::Vector2(0.5f));
  // With the anchors on the button's corners this is added to the button's size: 200 by 80 gives a
  // highlight of 236 by 116, 18 past each side.
  _content->SetSizeDelta(Platform::Vector2(2.0f * Margin));
  _content->SetAnchoredPosition(Platform::Vector2(0.0f));
}

void ChefTutorialCanvas::BindCookTimeUpgrade() { Bind(_upgradeCookTimeSlot); }

void ChefTutorialCanvas::BindFoodSlot() { Bind(_upgradeFoodSlot); }

void ChefTutorialCanvas::OnDestroy() {
  Platform::RectTransform* content = _content.Get();
  // Content still under the overlay is destroyed along with it; only one moved onto a button needs
  // its own Destroy.
  if (content && !content->transform().IsChildOf(transform())) Platform::Destroy(&content->gameObject());
}

}  // namespace VelmoraView
