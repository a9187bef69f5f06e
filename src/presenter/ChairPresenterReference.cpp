/*
 * Finishes a chair that has just been created: first its model, then its eating mediator, last its
 * local rotation.
 */
#include "presenter/ChairPresenterReference.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "presenter/EatingMediator.h"

namespace VelmoraPresenter {

ChairPresenterReference::ChairPresenterReference(Platform::PrefabPtr reference, Platform::Object* table,
                                                 VelmoraCurrency::CurrencyPresenter* currency)
    : UnlockableReferenceList<ChairPresenter>(std::move(reference)), _table(table), _currency(currency) {}

void ChairPresenterReference::OnUnlocked(ChairPresenter& instance, const std::string& guid) {
  // Comes first because the chair's GUID, binding and serving calls throw until the model exists.
  instance.Init(guid);
  if (EatingMediator* mediator = instance.GetComponentInChildren<EatingMediator>(true)) {
    // A table that is missing or does not implement ITablePresenterProvider reaches the mediator
    // as nullptr.
    mediator->Init(dynamic_cast<ITablePresenterProvider*>(_table.Get()), _currency.Get());
  }
  instance.transform().SetLocalRotation(Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace VelmoraPresenter
