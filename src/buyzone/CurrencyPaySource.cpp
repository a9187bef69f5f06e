/*
 * Compares the balance with the cost before spending, so a refusal has nothing to give back.
 */
#include "buyzone/CurrencyPaySource.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

CurrencyPaySource::CurrencyPaySource(std::shared_ptr<VelmoraCurrency::Currency> currency) : _currency(std::move(currency)) {
  if (!_currency) throw Platform::NullReferenceException();
}

bool CurrencyPaySource::TryPay(const Platform::BigInteger& cost) {
  // Only a smaller balance is refused; an equal one pays.
  if (_currency->Value() < cost) return false;
  _currency->Spend(cost);
  return true;
}

}  // namespace VelmoraPresenter
