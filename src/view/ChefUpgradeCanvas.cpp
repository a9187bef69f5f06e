/*
 * Fills the chef's upgrade screen with rows made from templates and decides which of them can be
 * pressed. The Create methods instantiate a row, give it its data provider and enter it in _views;
 * spacer lines are not entered. UpdateContentInteractable then goes through _views comparing
 * prices with the balance, which it keeps so that FocusOn can repeat the pass. The row lookups and
 * ShownButton let the tutorial overlay find the buttons to highlight.
 */
#include "view/ChefUpgradeCanvas.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "view/CookTimeUpgradeView.h"
#include "view/RecipeItemView.h"

namespace VelmoraView {

ChefUpgradeCanvas::ChefUpgradeCanvas(Settings settings)
    : _chefImage(settings.chefImage),
      _chefName(settings.chefName),
      _template(std::move(settings.recipeTemplate)),
      _spaceLineTemplate(std::move(settings.spaceLineTemplate)),
      _cookTimeUpgradeTemplate(std::move(settings.cookTimeUpgradeTemplate)),
      _itemContainer(settings.itemContainer),
      _closeButton(settings.closeButton) {}

void ChefUpgradeCanvas::Init(const std::string& chefName, const std::string& chefIcon) {
  if (_chefImage) _chefImage->SetSprite(chefIcon);
  if (_chefName) _chefName->SetText(chefName);
}

// Rows go into the item container, or straight under this object when none is set. `what` serves
// only to name the missing template in the error.
Platform::GameObject* ChefUpgradeCanvas::CreateRow(const Platform::PrefabPtr& prefab, const char* what) {
  if (!prefab) throw Platform::NullReferenceException(std::string("The upgrade screen has no ") + what + " template");
  return Platform::Instantiate(*prefab, _itemContainer ? _itemContainer.Get() : &transform());
}

void ChefUpgradeCanvas::CreateSpaceLine() { CreateRow(_spaceLineTemplate, "spacer line"); }

IRecipeItemView& ChefUpgradeCanvas::CreateRecipeItem(const std::string& icon, const std::string& name,
                                                     std::shared_ptr<IRecipeItemDataProvider> dataProvider) {
  Platform::GameObject* row = CreateRow(_template, "recipe row");
  auto* view = row->GetComponent<RecipeItemView>();
  if (!view) throw Platform::NullReferenceException("The recipe row template carries no RecipeItemView");
  // Init precedes the entry in _views, because UpdateContentInteractable asks every row there for
  // its data provider's price.
  view->Init(icon, name, std::move(dataProvider));
  _views.emplace_back(view);
  return *view;
}

ICookTimeUpgradeView& ChefUpgradeCanvas::CreateCookTimeUpgrade(std::shared_ptr<ICookTimeDataProvider> dataProvider) {
  Platform::GameObject* row = CreateRow(_cookTimeUpgradeTemplate, "cooking-time row");
  auto* view = row->GetComponent<CookTimeUpgradeView>();
  if (!view) throw Platform::NullReferenceException("The cooking-time row template carries no CookTimeUpgradeView");
  view->Init(std::move(dataProvider));
  _views.emplace_back(view);
  return *view;
}

// A row can be pressed when no focus is set or it is the focused one, and the balance covers its
// price; an exact match is enough, so 100 buys at 100. Entries whose view is gone are skipped.
// Rows created later are not covered until the next call.
void ChefUpgradeCanvas::UpdateContentInteractable(const Platform::BigInteger& softCurrency) {
  _balance = softCurrency;
  for (auto& view : _views) {
    if (!view) continue;
    const bool allowed = !_focus || view.Get() == _focus;
    view->SetInteractable(allowed && softCurrency >= view->DataProvider().Price());
  }
}

// Null lifts the restriction. The last balance is used again, so the change shows at once without
// waiting for the wallet to move.
void ChefUpgradeCanvas::FocusOn(const IUpgradeItemView* row) {
  _focus = row;
  UpdateContentInteractable(_balance);
}

IUpgradeItemView* ChefUpgradeCanvas::CookTimeRow() const {
  for (const auto& view : _views) {
    // The cast also yields null for an entry whose view is gone, so such entries are passed over.
    if (dynamic_cast<CookTimeUpgradeView*>(view.Get())) return view.Get();
  }
  return nullptr;
}

// First means first created, as _views keeps the order of the Create calls.
IUpgradeItemView* ChefUpgradeCanvas::FirstRecipeRow() const {
  for (const auto& view : _views) {
    if (dynamic_cast<RecipeItemView*>(view.Get())) return view.Get();
  }
  return nullptr;
}

// Picks by the button's own active flag, not that of its parents. A recipe row is asked for its
// upgrade button first: while that one is inactive and the unlock button active, the unlock button
// is returned. Null when neither is active or the row is of another kind.
Platform::RectTransform* ChefUpgradeCanvas::ShownButton(const IUpgradeItemView& row) {
  const auto shown = [](const EventButton* button) -> Platform::RectTransform* {
    return button && button->gameObject().ActiveSelf() ? button->GetComponent<Platform::RectTransform>() : nullptr;
  };
  if (const auto* cookTime = dynamic_cast<const CookTimeUpgradeView*>(&row)) return shown(cookTime->UpgradeButton());
  if (const auto* recipe = dynamic_cast<const RecipeItemView*>(&row)) {
    if (Platform::RectTransform* upgrade = shown(recipe->UpgradeButton())) return upgrade;
    return shown(recipe->UnlockButton());
  }
  return nullptr;
}

void ChefUpgradeCanvas::Close() {
  // Listeners run before Destroy, so they can still use the screen they are given.
  _closed.Invoke(*this);
  Platform::Destroy(&gameObject());
}

void ChefUpgradeCanvas::OnEnable() {
  if (_closeButton) _closeClick = _closeButton->onClick().Connect([this] { Close(); });
}

void ChefUpgradeCanvas::OnDisable() { _closeClick.Reset(); }

}  // namespace VelmoraView
