#pragma once
// Pays from the wallet when it holds enough; otherwise refuses and leaves it untouched.
#include <memory>

#include "buyzone/IPaySource.h"
#include "currency/Currency.h"

namespace VelmoraPresenter {

class CurrencyPaySource : public VelmoraBuyZone::IPaySource {
public:
  // An empty wallet pointer is a NullReferenceException.
  explicit CurrencyPaySource(std::shared_ptr<VelmoraCurrency::Currency> currency);

  bool TryPay(const Platform::BigInteger& cost) override;

private:
  std::shared_ptr<VelmoraCurrency::Currency> _currency;
};

}  // namespace VelmoraPresenter
