/*
 * Counts the kinds of purchase a wallet balance covers and hands the number to the bubble's view.
 * Init stores the wallet and starts a first recount; from then on each wallet change starts
 * another, and disabling the dialog ends that. Recounts run as coroutines that wait one frame
 * before they read the balance and render.
 */
#include "presenter/ChefDialog.h"

#include "presenter/ChefPresenter.h"
#include "presenter/CookingTimePresenter.h"
#include "view/ChefDialogView.h"

namespace VelmoraPresenter {

using Platform::BigInteger;

ChefDialog::ChefDialog(ChefPresenter* chef, CookingTimePresenter* cookingTime, VelmoraView::ChefDialogView* view)
    : _chef(chef), _cookingTime(cookingTime), _view(view) {}

void ChefDialog::Init(std::shared_ptr<VelmoraCurrency::Currency> currency) {
  _currency = std::move(currency);
  StartCoroutine(UpdateRoutine());
  _valueChanged = _currency->ValueChanged().Connect([this]() { OnValueChanged(); });
}

void ChefDialog::OnValueChanged() { StartCoroutine(UpdateRoutine()); }

void ChefDialog::OnDisable() {
  // Once disabled the dialog no longer follows the wallet, even when enabled again.
  if (_currency) _valueChanged.Reset();
}

Platform::Coroutine ChefDialog::UpdateRoutine() {
  co_await Platform::NextFrame{};
  // The balance is read after the wait, so recounts started in the same frame show the latest
  // value, not the one that started them.
  const int count = CountAffordable(_currency->Value());
  if (_view) _view->Render(count);
}

int ChefDialog::CountAffordable(const BigInteger& balance) const {
  // Several affordable recipes still add only 1, so the result is 0, 1 or 2.
  int count = AnyRecipeAffordable(balance) ? 1 : 0;
  if (CookingTimeAffordable(balance)) ++count;
  return count;
}

bool ChefDialog::AnyRecipeAffordable(const BigInteger& balance) const {
  if (!_chef) return false;
  for (const auto& item : _chef->Recipes().AllItems()) {
    if (item->IsUnlocked()) {
      const auto& cost = item->UpgradableCost();
      if (cost.MaxLevelReached()) continue;
      const std::size_t next = static_cast<std::size_t>(cost.CurrentLevel() + 1);
      // A saved table longer than the designer's has no price for its extra levels: not offered.
      BigInteger price;
      if (_chef->TryGetUpgradePrice(item->ItemID(), next, price) && balance >= price) return true;
    } else if (balance >= _chef->GetUnlockPrice(item->ItemID())) {
      return true;
    }
  }
  return false;
}

bool ChefDialog::CookingTimeAffordable(const BigInteger& balance) const {
  if (!_cookingTime) return false;
  const auto time = _cookingTime->Time();
  if (time->MaxLevelReached()) return false;
  const int next = time->CurrentLevel() + 1;
  // The bound is tested first, so no price past the list is requested: with an UpgradeCount of 3,
  // level 1 looks up price 2, while level 2 would give 3 and no offer.
  return next < _cookingTime->UpgradeCount() && balance >= _cookingTime->GetPrice(next);
}

}  // namespace VelmoraPresenter
