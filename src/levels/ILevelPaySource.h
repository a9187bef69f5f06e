#pragma once
// Pays for a level: true when the cost has been taken from the player, false when nothing was taken.
#include "platform/core/BigInteger.h"

namespace VelmoraLevels {

class ILevelPaySource {
public:
  virtual ~ILevelPaySource() = default;
  virtual bool TryPay(const Platform::BigInteger& cost) = 0;
};

}  // namespace VelmoraLevels
