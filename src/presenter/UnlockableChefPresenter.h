#pragma once
// The chef behind a buy zone: created from the chef template when the zone unlocks; its dialog then
// receives the wallet.
#include "currency/CurrencyPresenter.h"
#include "platform/scene/Ref.h"
#include "presenter/ChefPresenter.h"
#include "presenter/UnlockableReference.h"

namespace VelmoraPresenter {

class UnlockableChefPresenter : public UnlockableReference<ChefPresenter> {
public:
  UnlockableChefPresenter() = default;
  UnlockableChefPresenter(Platform::PrefabPtr chefTemplate, VelmoraCurrency::CurrencyPresenter* currency)
      : UnlockableReference<ChefPresenter>(std::move(chefTemplate)), _currency(currency) {}

protected:
  void OnUnlocked(ChefPresenter& instance) override;

private:
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
};

}  // namespace VelmoraPresenter
