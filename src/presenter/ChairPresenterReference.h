#pragma once
// Creates the chairs behind the chair zones that share it and prepares each one: the chair takes the
// GUID of the zone that created it, its eating mediator the conveyor table and the wallet.
#include <string>

#include "currency/CurrencyPresenter.h"
#include "platform/scene/Ref.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ITablePresenterProvider.h"
#include "presenter/UnlockableReferenceList.h"

namespace VelmoraPresenter {

class ChairPresenterReference : public UnlockableReferenceList<ChairPresenter> {
public:
  ChairPresenterReference() = default;
  // `table` is any scene object; it is taken as ITablePresenterProvider when a chair is prepared.
  ChairPresenterReference(Platform::PrefabPtr reference, Platform::Object* table,
                          VelmoraCurrency::CurrencyPresenter* currency);

protected:
  void OnUnlocked(ChairPresenter& instance, const std::string& guid) override;

private:
  Platform::Ref<Platform::Object> _table;
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
};

}  // namespace VelmoraPresenter
