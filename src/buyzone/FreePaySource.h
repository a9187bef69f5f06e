#pragma once
// Pays every price and takes nothing (zones that are always open).
#include "buyzone/IPaySource.h"

namespace VelmoraBuyZone {

class FreePaySource : public IPaySource {
public:
  bool TryPay(const Platform::BigInteger& cost) override;
};

}  // namespace VelmoraBuyZone
