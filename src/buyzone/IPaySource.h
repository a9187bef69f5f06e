#pragma once
// Something a price is paid from.
#include "platform/core/BigInteger.h"

namespace VelmoraBuyZone {

class IPaySource {
public:
  virtual ~IPaySource() = default;
  // True: the cost was taken. False: nothing was taken.
  virtual bool TryPay(const Platform::BigInteger& cost) = 0;
};

}  // namespace VelmoraBuyZone
