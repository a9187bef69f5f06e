#pragma once
// The bubble over a chef: how many kinds of purchase on its upgrade screen the wallet affords now
// (a recipe unlock or upgrade, and the cooking time), recounted one frame after every wallet change.
#include <memory>
#include "currency/Currency.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Ref.h"

namespace VelmoraView {
class ChefDialogView;
}

namespace VelmoraPresenter {

class ChefPresenter;
class CookingTimePresenter;

class ChefDialog : public Platform::Component {
public:
  ChefDialog() = default;
  ChefDialog(ChefPresenter* chef, CookingTimePresenter* cookingTime, VelmoraView::ChefDialogView* view);

  // Called once with the wallet by the chef's unlock.
  void Init(std::shared_ptr<VelmoraCurrency::Currency> currency);

  // The count for a balance right now (what the next recount will show).
  int CountAffordable(const Platform::BigInteger& balance) const;

protected:
  void OnDisable() override;

private:
  void OnValueChanged();
  Platform::Coroutine UpdateRoutine();
  bool AnyRecipeAffordable(const Platform::BigInteger& balance) const;
  bool CookingTimeAffordable(const Platform::BigInteger& balance) const;

  Platform::Ref<ChefPresenter> _chef;
  Platform::Ref<CookingTimePresenter> _cookingTime;
  Platform::Ref<VelmoraView::ChefDialogView> _view;
  std::shared_ptr<VelmoraCurrency::Currency> _currency;
  Platform::Connection _valueChanged;
};

}  // namespace VelmoraPresenter
