#pragma once
// Levels paid from the wallet: the wallet's pay source seen as a level pay source.
#include <memory>
#include "buyzone/CurrencyPaySource.h"
#include "currency/Currency.h"
#include "levels/ILevelPaySource.h"

namespace VelmoraLevels {

class CurrencyLevelPaySource : public ILevelPaySource {
public:
  explicit CurrencyLevelPaySource(std::shared_ptr<VelmoraCurrency::Currency> currency) : _paySource(std::move(currency)) {}

  bool TryPay(const Platform::BigInteger& cost) override { return _paySource.TryPay(cost); }

private:
  VelmoraPresenter::CurrencyPaySource _paySource;
};

}  // namespace VelmoraLevels
